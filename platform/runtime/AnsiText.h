// Narrow text as Windows reads it in the Western ANSI code page, 1252: Latin-1 but for the
// printable characters it puts in 0x80-0x9F.
#pragma once

#include <string>
#include <string_view>

namespace vlt {

char16_t widenAnsi(char byte);
std::u16string widenAnsi(std::string_view text);

}  // namespace vlt
