#include "runtime/IntegerText.h"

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
    for (; at < text.size() && unsigned(digitValue(text[at])) < base; ++at) value = value * base + digitValue(text[at]);
    if (at == firstDigit) return {};
    return {negative ? 0u - value : value, at};
}

}  // namespace vlt
