#include "ArtParser.h"

#include "StandardPalette.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace vlt::art {

namespace {

constexpr int kMaxSide = 32768;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> wordsOf(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

bool isLegendEntry(std::string_view line) {
    const std::string_view rest = trimmed(line.substr(1));
    return !rest.empty() && rest.front() == '=';
}

std::optional<uint32_t> parseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 7) return 0xFF000000u | value;
    return (value >> 8) | (value << 24);
}

std::optional<uint32_t> parseColor(std::string_view text) {
    if (text == "transparent") return 0u;
    if (!text.empty() && text.front() == '#') return parseHexColor(text);
    return standardColorNamed(text);
}

bool inStandardPalette(uint32_t color) {
    const auto& palette = standardPalette();
    return std::any_of(palette.begin(), palette.end(), [&](uint32_t entry) { return (entry & 0xFFFFFF) == (color & 0xFFFFFF); });
}

}  // namespace

ArtParser::ArtParser(std::string_view text) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines_.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

ArtDocument ArtParser::parse() {
    for (std::string_view line : lines_) {
        ++lineNumber_;
        parseLine(line);
    }
    if (image_) fail("the last image lacks its rows");
    if (!format_) fail("no `format` line");
    if (document_.images.empty()) fail("no picture");
    document_.format = *format_;
    return std::move(document_);
}

void ArtParser::parseLine(std::string_view line) {
    if (rowsLeft_ > 0) return addRow(trimmed(line));
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == '#') return;
    if (isLegendEntry(text)) return parseLegendEntry(text);
    parseDirective(wordsOf(text));
}

void ArtParser::parseDirective(const std::vector<std::string>& words) {
    const std::string& name = words.front();
    if (name == "format" && words.size() == 2 && !format_) {
        if (words[1] != "bmp" && words[1] != "ico") fail("format is bmp or ico");
        format_ = words[1] == "bmp" ? ArtFormat::Bmp : ArtFormat::Ico;
    } else if (name == "bits" && words.size() == 2) {
        defaultBits_ = bitCount(words[1]);
    } else if (name == "size" && words.size() == 3 && format_ == ArtFormat::Bmp) {
        if (!document_.images.empty()) fail("a .bmp holds one picture");
        startImage(number(words[1]), number(words[2]), defaultBits_);
    } else if (name == "image" && (words.size() == 3 || (words.size() == 5 && words[3] == "bits")) &&
               format_ == ArtFormat::Ico) {
        startImage(number(words[1]), number(words[2]), words.size() == 5 ? bitCount(words[4]) : defaultBits_);
    } else if (name == "pixels" && words.size() == 1) {
        if (!image_ || rowsLeft_ >= 0) fail("`pixels` belongs after `size` (bmp) or `image` (ico)");
        rowsLeft_ = image_->picture.height;
    } else {
        fail("unknown or misplaced line `" + name + "`");
    }
}

void ArtParser::parseLegendEntry(std::string_view line) {
    const char key = line.front();
    const std::string_view value = trimmed(trimmed(line.substr(1)).substr(1));
    const auto color = parseColor(value);
    if (!color) fail("bad colour `" + std::string(value) + "`");
    if (!legend_.count(key)) legendOrder_.push_back(key);
    legend_[key] = *color;
}

void ArtParser::addRow(std::string_view row) {
    Picture& picture = image_->picture;
    if (int(row.size()) != picture.width) {
        fail("row of " + std::to_string(row.size()) + " characters, expected " + std::to_string(picture.width));
    }
    for (char key : row) {
        const auto found = legend_.find(key);
        if (found == legend_.end()) fail(std::string("no legend entry for `") + key + "`");
        picture.pixels.push_back(found->second);
    }
    if (--rowsLeft_ == 0) finishImage();
}

void ArtParser::startImage(int width, int height, int bits) {
    if (image_) fail("the previous image lacks its rows");
    if (bits == 0) fail("no `bits` line");
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) fail("size out of range");
    ArtImage image;
    image.picture.width = width;
    image.picture.height = height;
    image.bitCount = bits;
    image_ = std::move(image);
    rowsLeft_ = -1;
}

void ArtParser::finishImage() {
    image_->palette = paletteFor(*image_);
    document_.images.push_back(std::move(*image_));
    image_.reset();
    rowsLeft_ = -1;
}

std::vector<uint32_t> ArtParser::paletteFor(const ArtImage& image) const {
    if (image.bitCount > 8) return {};
    std::set<uint32_t> used;
    for (uint32_t pixel : image.picture.pixels) {
        if (!isTransparent(pixel)) used.insert(pixel | 0xFF000000u);
    }
    if (image.bitCount == 4) {
        for (uint32_t color : used) {
            if (!inStandardPalette(color)) fail("a 4-bit picture uses only the 16 standard colours");
        }
        return standardPalette();
    }
    std::vector<uint32_t> palette;
    for (char key : legendOrder_) {
        const uint32_t color = legend_.at(key) | 0xFF000000u;
        if (used.count(color) && std::find(palette.begin(), palette.end(), color) == palette.end()) palette.push_back(color);
    }
    if (palette.size() > (size_t(1) << image.bitCount)) fail("too many colours for " + std::to_string(image.bitCount) + " bits");
    return palette;
}

int ArtParser::number(const std::string& word) const {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) fail("`" + word + "` is not a number");
    return value;
}

int ArtParser::bitCount(const std::string& word) const {
    const int bits = number(word);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) fail("bits is 1, 4, 8, 24 or 32");
    return bits;
}

void ArtParser::fail(const std::string& message) const {
    throw ArtError("line " + std::to_string(lineNumber_) + ": " + message);
}

}  // namespace vlt::art
