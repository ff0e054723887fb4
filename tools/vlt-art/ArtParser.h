// Reads the art text line by line; see README.md for the format.
#pragma once

#include "ArtDocument.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlt::art {

class ArtParser {
public:
    explicit ArtParser(std::string_view text);
    ArtDocument parse();

private:
    void parseLine(std::string_view line);
    void parseDirective(const std::vector<std::string>& words);
    void parseLegendEntry(std::string_view line);
    void addRow(std::string_view line);
    void startImage(int width, int height, int bitCount);
    void finishImage();
    std::vector<uint32_t> paletteFor(const ArtImage& image) const;
    int number(const std::string& word) const;
    int bitCount(const std::string& word) const;
    [[noreturn]] void fail(const std::string& message) const;

    std::vector<std::string_view> lines_;
    size_t lineNumber_ = 0;
    ArtDocument document_;
    std::optional<ArtFormat> format_;
    int defaultBits_ = 0;
    std::map<char, uint32_t> legend_;
    std::vector<char> legendOrder_;
    std::optional<ArtImage> image_;  // the image whose rows are being read or awaited
    int rowsLeft_ = -1;              // -1 until `pixels`
};

}  // namespace vlt::art
