// vlt-art [--size N] IN.art OUT: writes the .bmp or .ico the art text describes, or, when OUT
// ends in .png, its largest picture as PNG, drawn N×N pixels when --size is given.
#include "ArtDocument.h"
#include "BuildInfo.h"
#include "disk/RegularFile.h"
#include "display/PngWriter.h"
#include "Resample.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

struct Arguments {
    std::string input;
    std::string output;
    std::optional<int> size;
};

const char kUsage[] =
    "usage: vlt-art [--size N] IN.art OUT\n"
    "       vlt-art --help | --version\n"
    "Writes the picture that the pixel-art text IN.art describes as OUT: a .bmp or a .ico\n"
    "as the text's format line says, or, when OUT ends in .png, its largest picture as PNG.\n"
    "  --size N    draw the PNG N x N pixels (1 to 1024)\n"
    "  --help      show this help\n"
    "  --version   show the version\n";

// --help and --version answer alone, before anything is read.
bool answeredAlone(int argc, char** argv) {
    if (argc != 2) return false;
    const std::string word = argv[1];
    if (word == "--help") std::cout << kUsage;
    else if (word == "--version") std::cout << "vlt-art " VLT_VERSION "\n";
    else return false;
    return true;
}

std::optional<Arguments> parseArguments(int argc, char** argv) {
    Arguments arguments;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        if (word != "--size") {
            files.push_back(word);
            continue;
        }
        if (i + 1 == argc) return std::nullopt;
        int size = std::atoi(argv[++i]);
        if (size < 1 || size > 1024) return std::nullopt;
        arguments.size = size;
    }
    if (files.size() != 2) return std::nullopt;
    arguments.input = files[0];
    arguments.output = files[1];
    return arguments;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<uint8_t> pngOfLargest(const vlt::art::ArtDocument& document, std::optional<int> size) {
    const auto largest = std::max_element(document.images.begin(), document.images.end(), [](const auto& a, const auto& b) {
        return a.picture.width * a.picture.height < b.picture.width * b.picture.height;
    });
    if (largest == document.images.end()) throw std::runtime_error("no picture to write");
    const vlt::art::Picture picture = size ? vlt::art::resample(largest->picture, *size, *size) : largest->picture;
    auto bytes = vlt::display::encodePng(picture.width, picture.height, picture.pixels, vlt::display::PngAlpha::kept);
    if (!bytes) throw std::runtime_error("cannot encode the PNG");
    return std::move(*bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (answeredAlone(argc, argv)) return 0;
    const std::optional<Arguments> arguments = parseArguments(argc, argv);
    if (!arguments) {
        std::cerr << "usage: vlt-art [--size N] IN.art OUT; see vlt-art --help\n";
        return 2;
    }
    std::string why;
    const std::optional<std::string> text = vlt::disk::readRegularText(arguments->input, vlt::disk::kMaxNamedFileBytes, why);
    if (!text) {
        std::cerr << "vlt-art: cannot read " << arguments->input << ": " << why << "\n";
        return 1;
    }
    try {
        const vlt::art::ArtDocument document = vlt::art::parseArt(*text);
        const std::vector<uint8_t> bytes =
            endsWith(arguments->output, ".png") ? pngOfLargest(document, arguments->size) : vlt::art::renderArt(document);
        std::ofstream out(arguments->output, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::cerr << "vlt-art: cannot write " << arguments->output << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << arguments->input << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
