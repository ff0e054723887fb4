#include "resources/ResourceId.h"

#include "runtime/CaseFold.h"
#include "runtime/Utf.h"

namespace vlt::resources {

namespace {

// "#123" as an ordinal; null for other texts.
std::optional<uint16_t> hashOrdinal(std::u16string_view text) {
    if (text.size() < 2 || text.size() > 6 || text.front() != u'#') return std::nullopt;
    uint32_t value = 0;
    for (char16_t c : text.substr(1)) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + uint32_t(c - u'0');
    }
    if (value > 0xFFFF) return std::nullopt;
    return uint16_t(value);
}

}  // namespace

bool ResourceId::matches(LPCWSTR wanted) const {
    if (IS_INTRESOURCE(wanted)) return ordinal == uint16_t(reinterpret_cast<uintptr_t>(wanted));
    const std::u16string_view text = utf16View(wanted);
    if (const auto number = hashOrdinal(text)) return ordinal == number;
    return !ordinal && compareIgnoringCase(name, text) == 0;
}

}  // namespace vlt::resources
