// The art text read into pictures, and turned into the bytes of the file it describes.
#pragma once

#include "Picture.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vlt::art {

enum class ArtFormat { Bmp, Ico };

struct ArtImage {
    Picture picture;
    int bitCount = 0;
    std::vector<uint32_t> palette;  // at 8 bits and less: the colour table to write
};

struct ArtDocument {
    ArtFormat format = ArtFormat::Bmp;
    std::vector<ArtImage> images;
};

// A fault in the text, with its line number in the message.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

ArtDocument parseArt(std::string_view text);
std::vector<uint8_t> renderArt(const ArtDocument& document);

}  // namespace vlt::art
