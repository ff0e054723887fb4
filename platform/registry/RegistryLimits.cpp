#include "registry/RegistryLimits.h"

#include <windows.h>

#include "registry/RegistryTree.h"

namespace vlt::registry {

namespace {

// Per key: the key itself, its node in its parent's map and the allocator's headers.
constexpr size_t keyOverhead = 256;
// Per value: its slot in the key's list, its index entry and the allocator's headers.
constexpr size_t valueOverhead = 192;
// A name is held as written and folded, two bytes a unit each.
constexpr size_t bytesPerNameUnit = 4;
// What a file may make the keys take beyond its own size: enough for any file of settings
// written as text, far below what a host can spare.
constexpr size_t allowanceMultiple = 8;
constexpr size_t fixedAllowance = size_t(64) << 20;

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A lone surrogate has no UTF-8 form: it would come back from the file as U+FFFD, so two
// different names would become one.
bool hasLoneSurrogate(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) ++i;
        else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i])) return true;
    }
    return false;
}

// What no name may hold: a line break would split its line in the file, a NUL ends it early.
std::optional<LimitProblem> nameCharacterProblem(std::u16string_view name, const char* what) {
    static const std::u16string_view unstorable(u"\r\n\0", 3);
    if (name.find_first_of(unstorable) != std::u16string_view::npos) {
        return LimitProblem{ERROR_INVALID_PARAMETER, what};
    }
    if (hasLoneSurrogate(name)) return LimitProblem{ERROR_INVALID_PARAMETER, "a name holds a lone UTF-16 surrogate"};
    return std::nullopt;
}

}  // namespace

std::optional<LimitProblem> keyPathProblem(std::u16string_view path) {
    if (auto problem = nameCharacterProblem(path, "a key name holds a line break or NUL")) return problem;
    size_t depth = 0;
    for (size_t start = path.find(u'\\'); start != std::u16string_view::npos; ++depth) {
        size_t end = path.find(u'\\', start + 1);
        size_t length = (end == std::u16string_view::npos ? path.size() : end) - start - 1;
        if (length == 0) return LimitProblem{ERROR_INVALID_PARAMETER, "a key name is empty"};
        if (length > maxKeyNameLength) {
            return LimitProblem{ERROR_INVALID_PARAMETER, "a key name is longer than 255 characters"};
        }
        start = end;
    }
    if (depth > maxKeyDepth) return LimitProblem{ERROR_FILENAME_EXCED_RANGE, "keys are nested more than 512 deep"};
    return std::nullopt;
}

std::optional<LimitProblem> valueNameProblem(std::u16string_view name) {
    if (auto problem = nameCharacterProblem(name, "a value name holds a line break or NUL")) return problem;
    if (name.size() > maxValueNameLength) {
        return LimitProblem{ERROR_INVALID_PARAMETER, "a value name is longer than 16383 characters"};
    }
    return std::nullopt;
}

size_t keyCost(std::u16string_view name) { return keyOverhead + bytesPerNameUnit * name.size(); }

size_t valueCost(const RegistryValue& value) {
    return valueOverhead + bytesPerNameUnit * value.name.size() + value.data.size();
}

size_t treeCost(const RegistryTree& tree) {
    size_t cost = 0;
    tree.visitAll([&](std::u16string_view, const RegistryKey& key) {
        cost += keyCost(key.name());
        for (const RegistryValue& value : key.values()) cost += valueCost(value);
    });
    return cost;
}

size_t memoryAllowance(size_t fileBytes) { return allowanceMultiple * fileBytes + fixedAllowance; }

std::optional<LimitProblem> fileProblem(const RegistryTree& tree, size_t fileBytes) {
    if (fileBytes > maxFileBytes) return LimitProblem{ERROR_NOT_ENOUGH_MEMORY, "the file would be larger than 128 MiB"};
    if (treeCost(tree) > memoryAllowance(fileBytes)) {
        return LimitProblem{ERROR_NOT_ENOUGH_MEMORY, "the keys would need more memory than a file of their size may take"};
    }
    return std::nullopt;
}

}  // namespace vlt::registry
