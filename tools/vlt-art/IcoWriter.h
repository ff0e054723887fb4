// A .ico file from one or more pictures; transparent pixels (alpha 0) go into the AND mask.
#pragma once

#include "Picture.h"

#include <cstdint>
#include <vector>

namespace vlt::art {

struct IconPicture {
    Picture picture;
    int bitCount = 4;
    std::vector<uint32_t> palette;  // the colour table at 8 bits and less
};

// Throws std::invalid_argument for an image the format cannot hold.
std::vector<uint8_t> writeIco(const std::vector<IconPicture>& images);

}  // namespace vlt::art
