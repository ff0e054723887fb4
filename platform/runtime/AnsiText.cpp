#include "runtime/AnsiText.h"

namespace vlt {

namespace {

// 0x80-0x9F; the five bytes 1252 leaves unassigned map to the same control code as in Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char16_t widenAnsi(char byte) {
    unsigned char value = static_cast<unsigned char>(byte);
    return value >= 0x80 && value < 0xA0 ? kHighControls[value - 0x80] : char16_t(value);
}

std::u16string widenAnsi(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (char byte : text) wide.push_back(widenAnsi(byte));
    return wide;
}

}  // namespace vlt
