#include "runtime/CaseFold.h"

namespace vlt {

namespace {

// A block of capitals and the block of small letters at a fixed distance above it.
struct CaseRange {
    char16_t firstUpper;
    char16_t lastUpper;
    char16_t distance;
    char16_t gap;  // a unit inside the block that has no pair
};

constexpr CaseRange caseRanges[] = {
    {u'A', u'Z', 0x20, 0},
    {0xC0, 0xDE, 0x20, 0xD7},
    {0x391, 0x3A9, 0x20, 0x3A2},
    {0x410, 0x42F, 0x20, 0},
    {0x400, 0x40F, 0x50, 0},
};

}  // namespace

char16_t upperCase(char16_t c) {
    for (const auto& range : caseRanges) {
        char16_t upper = char16_t(c - range.distance);
        if (c >= range.firstUpper + range.distance && upper <= range.lastUpper && upper != range.gap) return upper;
    }
    return c;
}

char16_t lowerCase(char16_t c) {
    for (const auto& range : caseRanges) {
        if (c >= range.firstUpper && c <= range.lastUpper && c != range.gap) return char16_t(c + range.distance);
    }
    return c;
}

int compareIgnoringCase(std::u16string_view a, std::u16string_view b) {
    size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i) {
        int difference = int(upperCase(a[i])) - int(upperCase(b[i]));
        if (difference) return difference;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::u16string foldCase(std::u16string_view text) {
    std::u16string folded(text);
    for (auto& c : folded) c = upperCase(c);
    return folded;
}

}  // namespace vlt
