// The FreeType library and every face opened through it: each font file and pixel size once.
#pragma once

#include "disk/MappedFile.h"
#include "text/FontFace.h"
#include "text/FontMetrics.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlt::text {

// A font file's design metrics, in font units.
struct DesignMetrics {
    int unitsPerEm = 0;
    int cellAscent = 0;   // the Windows ascent: what sits above the baseline in a cell
    int cellDescent = 0;
    int averageWidth = 0;  // OS/2 xAvgCharWidth
    int boxWidth = 0;      // of the bounding box of every glyph
    CharacterSet characters;
};

class FontLibrary {
public:
    static FontLibrary& instance();
    ~FontLibrary();

    // Null when the file cannot be opened. A file always comes with the same fallback.
    FontFace* face(const std::string& file, int emPixels, FontFace* fallback = nullptr);
    std::optional<DesignMetrics> designMetrics(const std::string& file);

    // Whether text is drawn smoothed (anti-aliased); off by default, as on the device.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) { smoothing_ = on; }

private:
    FontLibrary();
    FT_Face open(const std::string& file);
    // Mapped once, and kept while faces use them: FreeType touches only the tables and glyphs
    // it needs, so most of a font never takes memory.
    const disk::MappedFile* bytesOf(const std::string& file);

    FT_Library library_ = nullptr;
    std::map<std::string, std::unique_ptr<disk::MappedFile>> files_;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
    std::map<std::string, DesignMetrics> designs_;
    bool smoothing_ = false;
};

}  // namespace vlt::text
