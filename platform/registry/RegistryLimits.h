// What the registry file may hold, shared by the loader and every way data comes in, so that
// whatever is accepted is written to a file that loads again to the same keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "registry/RegistryValue.h"

namespace vlt::registry {

class RegistryTree;

// The device registry's limits (names in UTF-16 units, depth below the root).
inline constexpr size_t maxKeyDepth = 512;
inline constexpr size_t maxKeyNameLength = 255;
inline constexpr size_t maxValueNameLength = 16383;
// Ample for any settings, and small enough that reading it cannot exhaust the host.
inline constexpr size_t maxFileBytes = size_t(128) << 20;

// Why something is refused: the Win32 error a call returns, and a sentence for a file's reader.
struct LimitProblem {
    int32_t error;
    const char* message;
};

// A full key path "ROOT\name\...": no empty name, line break, NUL or lone surrogate, names of
// at most 255 units, at most 512 deep.
std::optional<LimitProblem> keyPathProblem(std::u16string_view path);
std::optional<LimitProblem> valueNameProblem(std::u16string_view name);

// The memory a key or value takes in the tree: a share for the containers that hold it, and
// its own name twice (as written and folded), never its path.
size_t keyCost(std::u16string_view name);
size_t valueCost(const RegistryValue& value);
size_t treeCost(const RegistryTree& tree);
// The memory a file of that size may make the keys take; a file needing more is refused.
size_t memoryAllowance(size_t fileBytes);

// Why the tree, written as a file of that size, would not load.
std::optional<LimitProblem> fileProblem(const RegistryTree& tree, size_t fileBytes);

}  // namespace vlt::registry
