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

std::vector<png_byte> rgbRow(const ScreenImage& image, int y) {
    std::vector<png_byte> row(size_t(image.width) * 3);
    for (int x = 0; x < image.width; ++x) {
        uint32_t p = image.at(x, y);
        row[size_t(x) * 3] = png_byte(p >> 16);
        row[size_t(x) * 3 + 1] = png_byte(p >> 8);
        row[size_t(x) * 3 + 2] = png_byte(p);
    }
    return row;
}

bool encode(FILE* file, const ScreenImage& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, rgbRow(image, y).data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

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
    if (!encode(file.get(), image) || fflush(file.get()) != 0) {
        error = "cannot write the PNG data";
        return false;
    }
    return true;
}

}  // namespace vlt::display
