#include "runtime/WideScanner.h"

#include "runtime/IntegerText.h"

namespace vlt {

int WideScanner::scan(const WCHAR* format, va_list args) {
    va_list ours;
    va_copy(ours, args);
    int assigned = 0;
    Outcome outcome = Outcome::assigned;
    while (*format && outcome != Outcome::mismatch && outcome != Outcome::inputEnded) {
        bool isConversion = format[0] == u'%' && format[1] != u'%';
        outcome = step(format, ours);
        if (isConversion && outcome == Outcome::assigned) ++assigned;
    }
    va_end(ours);
    return outcome == Outcome::inputEnded && assigned == 0 ? -1 : assigned;
}

WideScanner::Outcome WideScanner::step(const WCHAR*& format, va_list& args) {
    WCHAR unit = *format++;
    if (isWideSpace(unit)) {
        skipSpace();
        return Outcome::assigned;
    }
    if (unit != u'%') return matchUnit(unit);
    if (*format == u'%') {
        ++format;
        skipSpace();
        return matchUnit(u'%');
    }
    size_t width = 0;
    for (; *format >= u'0' && *format <= u'9'; ++format) width = width < input_.size() ? width * 10 + (*format - u'0') : width;
    if (!*format) return Outcome::mismatch;
    return convert(*format++, width, args);
}

WideScanner::Outcome WideScanner::matchUnit(WCHAR expected) {
    if (at_ == input_.size()) return Outcome::inputEnded;
    if (input_[at_] != expected) return Outcome::mismatch;
    ++at_;
    return Outcome::assigned;
}

WideScanner::Outcome WideScanner::convert(WCHAR conversion, size_t width, va_list& args) {
    if (conversion != u'c') skipSpace();
    if (at_ == input_.size()) return Outcome::inputEnded;
    switch (conversion) {
    case u'd': return convertInteger(10, true, width, args);
    case u'i': return convertInteger(0, true, width, args);
    case u'u': return convertInteger(10, false, width, args);
    case u'x':
    case u'X': return convertInteger(16, false, width, args);
    case u's': return convertWord(width, va_arg(args, WCHAR*));
    case u'c': return convertUnits(width ? width : 1, va_arg(args, WCHAR*));
    default: return Outcome::mismatch;
    }
}

WideScanner::Outcome WideScanner::convertInteger(unsigned base, bool isSigned, size_t width, va_list& args) {
    ParsedInteger parsed = parseInteger(remaining(width), base);
    if (parsed.length == 0) return Outcome::mismatch;
    at_ += parsed.length;
    if (isSigned) *va_arg(args, int*) = int32_t(parsed.value);
    else *va_arg(args, unsigned*) = parsed.value;
    return Outcome::assigned;
}

WideScanner::Outcome WideScanner::convertWord(size_t width, WCHAR* out) {
    std::u16string_view available = remaining(width);
    size_t length = 0;
    while (length < available.size() && !isWideSpace(available[length])) {
        out[length] = available[length];
        ++length;
    }
    out[length] = 0;
    at_ += length;
    return Outcome::assigned;
}

WideScanner::Outcome WideScanner::convertUnits(size_t width, WCHAR* out) {
    std::u16string_view available = remaining(width);
    if (available.size() < width) return Outcome::inputEnded;
    available.copy(out, width);
    at_ += width;
    return Outcome::assigned;
}

void WideScanner::skipSpace() {
    while (at_ < input_.size() && isWideSpace(input_[at_])) ++at_;
}

std::u16string_view WideScanner::remaining(size_t width) const {
    std::u16string_view rest = input_.substr(at_);
    return width ? rest.substr(0, width) : rest;
}

}  // namespace vlt
