#include "resources/ImageResize.h"

namespace vlt::resources {

gdi::PixelImage resizedImage(gdi::PixelImage image, int width, int height) {
    if (width == image.width && height == image.height) return image;
    gdi::PixelImage resized;
    resized.width = width;
    resized.height = height;
    resized.sourceBitCount = image.sourceBitCount;
    resized.hasAlpha = image.hasAlpha;
    resized.pixels.resize(size_t(width) * size_t(height));
    if (!image.mask.empty()) resized.mask.resize(resized.pixels.size());
    for (int y = 0; y < height; ++y) {
        const size_t sourceRow = size_t(int64_t(y) * image.height / height) * size_t(image.width);
        for (int x = 0; x < width; ++x) {
            const size_t from = sourceRow + size_t(int64_t(x) * image.width / width);
            const size_t to = size_t(y) * size_t(width) + size_t(x);
            resized.pixels[to] = image.pixels[from];
            if (!image.mask.empty()) resized.mask[to] = image.mask[from];
        }
    }
    return resized;
}

}  // namespace vlt::resources
