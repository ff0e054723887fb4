// The formatting engine behind wsprintfW.
#pragma once

#include <cstdarg>
#include <string_view>

#include <win/types.h>

namespace vlt {

class WideFormatter {
public:
    // Win32 never writes more than this many units, the terminating NUL included.
    static constexpr size_t capacity = 1024;

    explicit WideFormatter(WCHAR* out) : out_(out) {}

    // Writes the text and its NUL; returns the units written before the NUL.
    int format(const WCHAR* format, va_list args);

private:
    // What the size prefix says of the argument: h, l (or w) and I64.
    enum class ArgumentSize { normal, narrow, wide, int64 };

    struct FieldSpec {
        bool leftAlign = false;
        bool hexPrefix = false;
        bool zeroPad = false;
        int width = 0;
        int precision = -1;
        ArgumentSize size = ArgumentSize::normal;
    };

    const WCHAR* readSpec(const WCHAR* at, FieldSpec& spec);
    static const WCHAR* readSize(const WCHAR* at, FieldSpec& spec);
    void formatConversion(WCHAR conversion, const FieldSpec& spec, va_list& args);
    void formatSigned(const FieldSpec& spec, va_list& args);
    void formatUnsigned(WCHAR conversion, const FieldSpec& spec, va_list& args);
    void formatPointer(const FieldSpec& spec, va_list& args);
    void formatCharacter(bool wide, const FieldSpec& spec, va_list& args);
    void formatString(bool wide, const FieldSpec& spec, va_list& args);
    void appendNumber(unsigned long long magnitude, std::u16string_view sign, unsigned base, bool upper,
                      const FieldSpec& spec);
    void appendField(std::u16string_view sign, std::u16string_view body, const FieldSpec& spec);
    void appendRepeated(WCHAR c, int count);
    void append(std::u16string_view text);

    WCHAR* out_;
    size_t length_ = 0;
};

}  // namespace vlt
