// The parsing engine behind swscanf.
#pragma once

#include <cstdarg>
#include <string_view>

#include <win/types.h>

namespace vlt {

class WideScanner {
public:
    explicit WideScanner(std::u16string_view input) : input_(input) {}

    // The number of fields assigned, or -1 (EOF) when the input ends before the first one.
    int scan(const WCHAR* format, va_list args);

private:
    enum class Outcome { assigned, mismatch, inputEnded };

    Outcome step(const WCHAR*& format, va_list& args);
    Outcome matchUnit(WCHAR expected);
    Outcome convert(WCHAR conversion, size_t width, va_list& args);
    Outcome convertInteger(unsigned base, bool isSigned, size_t width, va_list& args);
    Outcome convertWord(size_t width, WCHAR* out);
    Outcome convertUnits(size_t width, WCHAR* out);
    void skipSpace();
    std::u16string_view remaining(size_t width) const;

    std::u16string_view input_;
    size_t at_ = 0;
};

}  // namespace vlt
