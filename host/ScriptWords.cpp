#include "host/ScriptWords.h"

#include <iomanip>
#include <sstream>

namespace vlt::host {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> std::quoted(w);) out.push_back(w);
    return out;
}

std::string afterFirstWord(const std::string& line) {
    size_t start = line.find_first_not_of(" \t");
    size_t gap = line.find_first_of(" \t", start);
    if (gap == std::string::npos) return "";
    size_t text = line.find_first_not_of(" \t", gap);
    return text == std::string::npos ? "" : line.substr(text);
}

namespace {

std::optional<uint64_t> wholeBytes(const std::string& text) {
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoull(text);
}

}  // namespace

std::optional<CardSizeWords> cardSizeWords(const std::string& total, const std::string& free) {
    const std::optional<uint64_t> totalBytes = wholeBytes(total);
    const std::optional<uint64_t> freeBytes = wholeBytes(free);
    if (!totalBytes || !freeBytes || *freeBytes > *totalBytes) return std::nullopt;
    return CardSizeWords{*totalBytes, *freeBytes};
}

}  // namespace vlt::host
