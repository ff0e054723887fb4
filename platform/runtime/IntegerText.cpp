#include "runtime/IntegerText.h"

#include <algorithm>

namespace vlt {

namespace {

int digitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return 99;
}

bool hexPrefixAt(std::u16string_view text, size_t at) {
    return at + 2 < text.size() && text[at] == u'0' && (text[at + 1] == u'x' || text[at + 1] == u'X') &&
           digitValue(text[at + 2]) < 16;
}

}  // namespace

bool isWideSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

ParsedInteger parseInteger(std::u16string_view text, unsigned base) {
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';
    if ((base == 16 || base == 0) && hexPrefixAt(text, at)) {
        base = 16;
        at += 2;
    } else if (base == 0) {
        base = at < text.size() && text[at] == u'0' ? 8 : 10;
    }
    size_t firstDigit = at;
    uint32_t value = 0;
    // The magnitude stops growing once it is past any long, so it cannot wrap.
    uint64_t magnitude = 0;
    constexpr uint64_t pastLong = uint64_t(1) << 32;
    for (; at < text.size() && unsigned(digitValue(text[at])) < base; ++at) {
        value = value * base + digitValue(text[at]);
        magnitude = std::min(magnitude * base + digitValue(text[at]), pastLong);
    }
    if (at == firstDigit) return {};
    uint64_t limit = negative ? uint64_t(1) << 31 : (uint64_t(1) << 31) - 1;
    int beyondLong = magnitude <= limit ? 0 : (negative ? -1 : 1);
    return {negative ? 0u - value : value, at, beyondLong};
}

int32_t ParsedInteger::saturated() const {
    if (beyondLong == 0) return int32_t(value);
    return beyondLong > 0 ? INT32_MAX : INT32_MIN;
}

}  // namespace vlt
