#include "text/FontLibrary.h"

#include <windows.h>

#include FT_TRUETYPE_TABLES_H

namespace vlt::text {
namespace {

constexpr uint64_t kMaxFontBytes = 64u << 20;

// As Windows reads the PANOSE class: Latin text is modern when monospaced, else swiss in the sans
// serif styles (11 to 15) and roman in the others.
uint8_t latinFamily(const FT_Byte* panose) {
    if (panose[3] == 9) return FF_MODERN;
    if (panose[1] >= 11) return FF_SWISS;
    return panose[1] >= 2 ? FF_ROMAN : FF_DONTCARE;
}

// The pitch bit, oddly, marks variable pitch.
uint8_t pitchAndFamily(const TT_OS2& os2) {
    static const uint8_t kFamilies[] = {FF_DONTCARE, FF_DONTCARE, FF_DONTCARE, FF_SCRIPT, FF_DECORATIVE};
    uint8_t kind = os2.panose[0];
    uint8_t family = kind == 2 ? latinFamily(os2.panose) : kind < 5 ? kFamilies[kind] : FF_DONTCARE;
    bool monospaced = os2.panose[3] == 9;
    return uint8_t(family | TMPF_VECTOR | TMPF_TRUETYPE | (monospaced ? 0 : TMPF_FIXED_PITCH));
}

// The default character is the one before the first unless the font names one.
CharacterSet characterSet(const TT_OS2& os2) {
    CharacterSet characters;
    characters.first = os2.usFirstCharIndex;
    characters.last = os2.usLastCharIndex;
    characters.defaultChar = os2.version >= 2 && os2.usDefaultChar ? os2.usDefaultChar : char16_t(characters.first - 1);
    characters.breakChar = os2.version >= 2 && os2.usBreakChar ? os2.usBreakChar : u' ';
    characters.pitchAndFamily = pitchAndFamily(os2);
    return characters;
}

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

const disk::MappedFile* FontLibrary::bytesOf(const std::string& file) {
    auto found = files_.find(file);
    if (found != files_.end()) return found->second.get();
    auto mapped = disk::MappedFile::open(file, kMaxFontBytes);
    return mapped ? files_.emplace(file, std::move(mapped)).first->second.get() : nullptr;
}

FT_Face FontLibrary::open(const std::string& file) {
    const disk::MappedFile* bytes = library_ ? bytesOf(file) : nullptr;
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
        design.characters = characterSet(*os2);
    }
    FT_Done_Face(face);
    designs_[file] = design;
    return design;
}

}  // namespace vlt::text
