#include "ArtDocument.h"

#include "ArtParser.h"
#include "BmpWriter.h"
#include "IcoWriter.h"

namespace vlt::art {

ArtDocument parseArt(std::string_view text) { return ArtParser(text).parse(); }

std::vector<uint8_t> renderArt(const ArtDocument& document) {
    if (document.format == ArtFormat::Bmp) {
        const ArtImage& image = document.images.front();
        return writeBmp(image.picture, image.bitCount, image.palette);
    }
    std::vector<IconPicture> icons;
    for (const ArtImage& image : document.images) icons.push_back({image.picture, image.bitCount, image.palette});
    return writeIco(icons);
}

}  // namespace vlt::art
