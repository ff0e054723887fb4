// How a script line splits into words; shared by veltrand-host and the Win32 host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vlt::host {

// Words split at white space; a word in double quotes may hold spaces ("Storage Card").
std::vector<std::string> words(const std::string& line);

// The line after its first word, as typed ("type" keeps its spaces).
std::string afterFirstWord(const std::string& line);

struct CardSizeWords {
    uint64_t totalBytes;
    uint64_t freeBytes;
};

// The TOTAL and FREE of "card insert NAME PATH TOTAL FREE": whole bytes, FREE no more than TOTAL.
std::optional<CardSizeWords> cardSizeWords(const std::string& total, const std::string& free);

}  // namespace vlt::host
