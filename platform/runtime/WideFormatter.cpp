#include "runtime/WideFormatter.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "runtime/AnsiText.h"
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

// The flags come in the documented order only: "%0-5d" is no field.
const WCHAR* WideFormatter::readSpec(const WCHAR* at, FieldSpec& spec) {
    if (*at == u'-') spec.leftAlign = (++at, true);
    if (*at == u'#') spec.hexPrefix = (++at, true);
    if (*at == u'0') spec.zeroPad = (++at, true);
    for (; *at >= u'0' && *at <= u'9'; ++at) spec.width = spec.width < fieldLimit ? spec.width * 10 + (*at - u'0') : spec.width;
    if (*at == u'.') {
        spec.precision = 0;
        for (++at; *at >= u'0' && *at <= u'9'; ++at) {
            spec.precision = spec.precision < fieldLimit ? spec.precision * 10 + (*at - u'0') : spec.precision;
        }
    }
    return readSize(at, spec);
}

const WCHAR* WideFormatter::readSize(const WCHAR* at, FieldSpec& spec) {
    if (*at == u'h') {
        spec.size = ArgumentSize::narrow;
        return at + 1;
    }
    if (*at == u'l' || *at == u'w') {
        spec.size = ArgumentSize::wide;
        return at + 1;
    }
    if (at[0] == u'I' && at[1] == u'6' && at[2] == u'4') {
        spec.size = ArgumentSize::int64;
        return at + 3;
    }
    return at;
}

// Without a size prefix c and s are wide and C and S narrow; h makes any of them narrow, l wide.
void WideFormatter::formatConversion(WCHAR conversion, const FieldSpec& spec, va_list& args) {
    bool wide = spec.size == ArgumentSize::wide || (spec.size != ArgumentSize::narrow && conversion >= u'a');
    switch (conversion) {
    case u'd':
    case u'i': formatSigned(spec, args); break;
    case u'u':
    case u'x':
    case u'X': formatUnsigned(conversion, spec, args); break;
    case u'p': formatPointer(spec, args); break;
    case u'c':
    case u'C': formatCharacter(wide, spec, args); break;
    case u's':
    case u'S': formatString(wide, spec, args); break;
    default: append(std::u16string_view(&conversion, 1)); break;
    }
}

// LONG is 32 bits, so l reads what a plain field reads.
void WideFormatter::formatSigned(const FieldSpec& spec, va_list& args) {
    long long value = spec.size == ArgumentSize::int64 ? va_arg(args, long long) : va_arg(args, int);
    if (spec.size == ArgumentSize::narrow) value = short(value);
    unsigned long long magnitude = value < 0 ? 0ull - (unsigned long long)value : (unsigned long long)value;
    appendNumber(magnitude, value < 0 ? u"-" : u"", 10, false, spec);
}

void WideFormatter::formatUnsigned(WCHAR conversion, const FieldSpec& spec, va_list& args) {
    unsigned long long value =
        spec.size == ArgumentSize::int64 ? va_arg(args, unsigned long long) : va_arg(args, unsigned);
    if (spec.size == ArgumentSize::narrow) value = (unsigned short)value;
    if (conversion == u'u') {
        appendNumber(value, u"", 10, false, spec);
        return;
    }
    bool upper = conversion == u'X';
    appendNumber(value, spec.hexPrefix ? (upper ? u"0X" : u"0x") : u"", 16, upper, spec);
}

// Every digit of the address, in capitals, as Windows shows a pointer.
void WideFormatter::formatPointer(const FieldSpec& spec, va_list& args) {
    auto address = reinterpret_cast<uintptr_t>(va_arg(args, void*));
    FieldSpec digits = spec;
    digits.precision = std::max(spec.precision, int(2 * sizeof(void*)));
    appendNumber(address, spec.hexPrefix ? u"0X" : u"", 16, true, digits);
}

// A character of value zero under h or l is left out, as documented.
void WideFormatter::formatCharacter(bool wide, const FieldSpec& spec, va_list& args) {
    int value = va_arg(args, int);
    WCHAR unit = wide ? WCHAR(value) : widenAnsi(char(value));
    if (unit == 0 && spec.size != ArgumentSize::normal) return;
    appendField(u"", std::u16string_view(&unit, 1), spec);
}

void WideFormatter::formatString(bool wide, const FieldSpec& spec, va_list& args) {
    std::u16string narrowText;
    std::u16string_view body = u"(null)";
    if (wide) {
        if (const WCHAR* text = va_arg(args, const WCHAR*)) body = utf16View(text);
    } else if (const char* text = va_arg(args, const char*)) {
        size_t length = std::char_traits<char>::length(text);
        if (spec.precision >= 0) length = std::min(length, size_t(spec.precision));
        narrowText = widenAnsi(std::string_view(text, length));
        body = narrowText;
    }
    if (spec.precision >= 0 && body.size() > size_t(spec.precision)) body = body.substr(0, spec.precision);
    appendField(u"", body, spec);
}

// `lead` is a minus sign, which counts in the width, or a hexadecimal prefix, which does not.
void WideFormatter::appendNumber(unsigned long long magnitude, std::u16string_view lead, unsigned base, bool upper,
                                 const FieldSpec& spec) {
    const char* digitSet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::u16string digits;
    do {
        digits.insert(digits.begin(), char16_t(digitSet[magnitude % base]));
        magnitude /= base;
    } while (magnitude);
    if (spec.precision > int(digits.size())) digits.insert(0, size_t(spec.precision) - digits.size(), u'0');
    FieldSpec field = spec;
    if (base == 16) field.width += int(lead.size());
    appendField(lead, digits, field);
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
