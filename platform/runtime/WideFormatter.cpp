#include "runtime/WideFormatter.h"

#include <string>

#include "runtime/Utf.h"

namespace vlt {

namespace {
// Widths beyond the output size change nothing and must not overflow.
constexpr int fieldLimit = int(WideFormatter::capacity);
}  // namespace

int WideFormatter::format(const WCHAR* format, va_list args) {
    va_list ours;
    va_copy(ours, args);
    for (const WCHAR* at = format; *at; ++at) {
        if (*at != u'%') {
            append(std::u16string_view(at, 1));
            continue;
        }
        FieldSpec spec;
        at = readSpec(at + 1, spec);
        if (!*at) break;
        formatConversion(*at, spec, ours);
    }
    va_end(ours);
    out_[length_] = 0;
    return int(length_);
}

const WCHAR* WideFormatter::readSpec(const WCHAR* at, FieldSpec& spec) {
    for (;; ++at) {
        if (*at == u'-') spec.leftAlign = true;
        else if (*at == u'0') spec.zeroPad = true;
        else break;
    }
    for (; *at >= u'0' && *at <= u'9'; ++at) spec.width = spec.width < fieldLimit ? spec.width * 10 + (*at - u'0') : spec.width;
    if (*at == u'.') {
        spec.precision = 0;
        for (++at; *at >= u'0' && *at <= u'9'; ++at) {
            spec.precision = spec.precision < fieldLimit ? spec.precision * 10 + (*at - u'0') : spec.precision;
        }
    }
    return at;
}

void WideFormatter::formatConversion(WCHAR conversion, const FieldSpec& spec, va_list& args) {
    switch (conversion) {
    case u'd':
    case u'i': {
        long long value = va_arg(args, int);
        appendNumber(value < 0 ? -value : value, value < 0, 10, false, spec);
        break;
    }
    case u'u': appendNumber(va_arg(args, unsigned), false, 10, false, spec); break;
    case u'x': appendNumber(va_arg(args, unsigned), false, 16, false, spec); break;
    case u'X': appendNumber(va_arg(args, unsigned), false, 16, true, spec); break;
    case u'c': {
        WCHAR unit = WCHAR(va_arg(args, int));
        appendField(u"", std::u16string_view(&unit, 1), spec);
        break;
    }
    case u's': {
        const WCHAR* text = va_arg(args, const WCHAR*);
        std::u16string_view body = text ? utf16View(text) : u"(null)";
        if (spec.precision >= 0 && body.size() > size_t(spec.precision)) body = body.substr(0, spec.precision);
        appendField(u"", body, spec);
        break;
    }
    default: append(std::u16string_view(&conversion, 1)); break;
    }
}

void WideFormatter::appendNumber(unsigned long long magnitude, bool negative, unsigned base, bool upper,
                                 const FieldSpec& spec) {
    const char* digitSet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::u16string digits;
    do {
        digits.insert(digits.begin(), char16_t(digitSet[magnitude % base]));
        magnitude /= base;
    } while (magnitude);
    if (spec.precision > int(digits.size())) digits.insert(0, size_t(spec.precision) - digits.size(), u'0');
    appendField(negative ? u"-" : u"", digits, spec);
}

void WideFormatter::appendField(std::u16string_view sign, std::u16string_view body, const FieldSpec& spec) {
    int padding = spec.width - int(sign.size() + body.size());
    if (spec.leftAlign) {
        append(sign);
        append(body);
        appendRepeated(u' ', padding);
    } else if (spec.zeroPad) {
        append(sign);
        appendRepeated(u'0', padding);
        append(body);
    } else {
        appendRepeated(u' ', padding);
        append(sign);
        append(body);
    }
}

void WideFormatter::appendRepeated(WCHAR c, int count) {
    for (int i = 0; i < count; ++i) append(std::u16string_view(&c, 1));
}

void WideFormatter::append(std::u16string_view text) {
    for (WCHAR c : text) {
        if (length_ + 1 >= capacity) return;
        out_[length_++] = c;
    }
}

}  // namespace vlt
