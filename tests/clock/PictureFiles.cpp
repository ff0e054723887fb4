/*
 * Builds pictures from a per-pixel colour function and writes them as .bmp files, creating the
 * parent folders first. Depths other than 16 go through the art library's writer with a palette of
 * the picture's distinct colours. 16-bit pictures are encoded here as bottom-up 5-5-5 bitmaps
 * behind a 54-byte header. writeStrip stacks square frames down one column, so frame f covers rows
 * f*width to f*width+width-1.
 */
#include "PictureFiles.h"

#include "BmpWriter.h"

#include <algorithm>
#include <fstream>

namespace clocktest {

namespace {

// Colours are kept in order of first appearance, with the alpha byte dropped so the 0xFF alpha
// added by writePicture does not split equal colours. The search is linear for each pixel.
std::vector<uint32_t> paletteOf(const vlt::art::Picture& picture) {
    std::vector<uint32_t> palette;
    for (uint32_t pixel : picture.pixels)
        if (std::find(palette.begin(), palette.end(), pixel & 0xFFFFFF) == palette.end())
            palette.push_back(pixel & 0xFFFFFF);
    return palette;
}

// Little-endian, as the BMP format stores its fields.
void put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// The art writer stops at 8 bits for palettes; 16-bit 5-5-5 pictures are written here.
std::vector<uint8_t> bmp16(const vlt::art::Picture& picture) {
    // Rows are padded to a multiple of 4 bytes: a width of 5 gives 10 bytes, rounded up to 12.
    const uint32_t rowBytes = uint32_t(picture.width * 2 + 3) / 4 * 4;
    const uint32_t imageBytes = rowBytes * uint32_t(picture.height);
    std::vector<uint8_t> out;
    // Written little-endian, 0x4D42 gives the bytes 'B' then 'M'.
    put16(out, 0x4D42);
    put32(out, 14 + 40 + imageBytes);
    put32(out, 0);
    put32(out, 14 + 40);
    // A positive height means the rows run bottom-up, which is why the loop below starts at the
    // last row.
    for (uint32_t v : {40u, uint32_t(picture.width), uint32_t(picture.height)}) put32(out, v);
    put16(out, 1);
    put16(out, 16);
    // Compression 0 stores the pixels uncompressed.
    for (uint32_t v : {0u, imageBytes, 0u, 0u, 0u, 0u}) put32(out, v);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t p = picture.at(x, y);
            // Keeps the top 5 bits of each channel: 0xFF8040 gives red 31, green 16 and blue 8,
            // packed as 0x7E08.
            put16(out, ((p >> 19) & 0x1F) << 10 | ((p >> 11) & 0x1F) << 5 | ((p >> 3) & 0x1F));
        }
        // Zero bytes pad the row out to rowBytes.
        out.resize(out.size() + rowBytes - uint32_t(picture.width) * 2, 0);
    }
    return out;
}

}  // namespace

void writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is opened in binary mode so no bytes are translated.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void writePicture(const std::filesystem::path& file, int width, int height, int bitCount, const PixelColor& color) {
    vlt::art::Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.pixels.push_back(0xFF000000 | color(x, y));
    writeBytes(file, bitCount == 16 ? bmp16(picture) : vlt::art::writeBmp(picture, bitCount, paletteOf(picture)));
}

void writeStrip(const std::filesystem::path& file, int width, int height, const std::function<uint32_t(int)>& frameColor) {
    // Row y belongs to frame y / width: with a width of 10, row 25 lies in frame 2.
    writePicture(file, width, height, 24, [&](int, int y) { return frameColor(y / width); });
}

}  // namespace clocktest
