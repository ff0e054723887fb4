// Reading integers from UTF-16 text as the C runtime does: the value wraps modulo 2^32 like its
// 32-bit long, and says whether the number lies beyond what a long holds.
#pragma once

#include <cstdint>
#include <string_view>

namespace vlt {

bool isWideSpace(char16_t c);

struct ParsedInteger {
    uint32_t value = 0;  // already negated when a minus sign led
    size_t length = 0;   // units taken, sign included; 0 when no digit was found
    int beyondLong = 0;  // 1 above LONG_MAX, -1 below LONG_MIN

    // The value, stopped at LONG_MAX or LONG_MIN, as atol gives it.
    int32_t saturated() const;
};

// An optional sign, then digits of the base. Base 16 takes an optional 0x before its digits;
// base 0 picks hexadecimal after 0x, octal after 0, else decimal.
ParsedInteger parseInteger(std::u16string_view text, unsigned base);

}  // namespace vlt
