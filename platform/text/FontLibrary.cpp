#include "text/FontLibrary.h"

#include "files/RegularFile.h"

#include FT_TRUETYPE_TABLES_H

namespace vlt::text {
namespace {

constexpr uint64_t kMaxFontBytes = 64u << 20;

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() { FT_Init_FreeType(&library_); }

FontLibrary::~FontLibrary() {
    faces_.clear();
    if (library_) FT_Done_FreeType(library_);
}

const std::vector<uint8_t>* FontLibrary::bytesOf(const std::string& file) {
    auto found = files_.find(file);
    if (found != files_.end()) return &found->second;
    auto bytes = files::readRegularFile(file, kMaxFontBytes);
    return bytes ? &files_.emplace(file, std::move(*bytes)).first->second : nullptr;
}

FT_Face FontLibrary::open(const std::string& file) {
    const std::vector<uint8_t>* bytes = library_ ? bytesOf(file) : nullptr;
    FT_Face face = nullptr;
    if (!bytes || FT_New_Memory_Face(library_, bytes->data(), FT_Long(bytes->size()), 0, &face) != 0) return nullptr;
    return face;
}

FontFace* FontLibrary::face(const std::string& file, int emPixels, FontFace* fallback) {
    auto key = std::make_pair(file, emPixels);
    auto found = faces_.find(key);
    if (found != faces_.end()) return found->second.get();
    FT_Face face = open(file);
    if (!face) return nullptr;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(emPixels));
    return faces_.emplace(key, std::make_unique<FontFace>(face, fallback)).first->second.get();
}

std::optional<DesignMetrics> FontLibrary::designMetrics(const std::string& file) {
    auto found = designs_.find(file);
    if (found != designs_.end()) return found->second;
    FT_Face face = open(file);
    if (!face) return std::nullopt;
    DesignMetrics design{face->units_per_EM, face->ascender, -face->descender, 0,
                         int(face->bbox.xMax - face->bbox.xMin)};
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        design.cellAscent = os2->usWinAscent;
        design.cellDescent = os2->usWinDescent;
        design.averageWidth = os2->xAvgCharWidth;
    }
    FT_Done_Face(face);
    designs_[file] = design;
    return design;
}

}  // namespace vlt::text
