#include "display/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vlt::display {
namespace {

struct FileCloser {
    void operator()(FILE* f) const { fclose(f); }
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

constexpr int kRgb[] = {16, 8, 0};
constexpr int kRgba[] = {16, 8, 0, 24};

// Where each channel sits in a pixel, in the order PNG keeps them.
std::span<const int> channelShifts(PngAlpha alpha) {
    return alpha == PngAlpha::kept ? std::span<const int>(kRgba) : std::span<const int>(kRgb);
}

std::vector<png_byte> channelBytes(std::span<const uint32_t> pixels, PngAlpha alpha) {
    const std::span<const int> shifts = channelShifts(alpha);
    std::vector<png_byte> bytes;
    bytes.reserve(pixels.size() * shifts.size());
    for (uint32_t pixel : pixels)
        for (int shift : shifts) bytes.push_back(png_byte(pixel >> shift));
    return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> encodePng(int width, int height, std::span<const uint32_t> pixels, PngAlpha alpha) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::nullopt;
    }
    // Everything with a destructor is made before setjmp, which libpng's errors jump back to.
    const std::vector<png_byte> channels = channelBytes(pixels, alpha);
    const size_t rowBytes = size_t(width) * channelShifts(alpha).size();
    std::vector<uint8_t> bytes;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::nullopt;
    }
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 alpha == PngAlpha::kept ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, channels.data() + size_t(y) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

bool writePng(const std::string& path, const ScreenImage& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0) {
        error = "empty screen";
        return false;
    }
    std::unique_ptr<FILE, FileCloser> file(fopen(path.c_str(), "wb"));
    if (!file) {
        error = strerror(errno);
        return false;
    }
    const auto bytes = encodePng(image.width, image.height, image.pixels, PngAlpha::dropped);
    if (!bytes || fwrite(bytes->data(), 1, bytes->size(), file.get()) != bytes->size() || fflush(file.get()) != 0) {
        error = "cannot write the PNG data";
        return false;
    }
    return true;
}

}  // namespace vlt::display
