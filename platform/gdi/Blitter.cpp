#include "gdi/Blitter.h"

#include "gdi/StretchAxis.h"

#include <algorithm>
#include <vector>

namespace vlt::gdi {

namespace {

unsigned ropIndex(DWORD rop) { return (rop >> 16) & 0xFF; }

struct Block {
    int left, top, right, bottom;
};

// The destination value for the source pixels one destination pixel of a shrink stands for,
// merged as `stretchMode` says: colour-table entries merge as colours, other pixels as stored.
// Without merging, a shrink keeps the last column and the first row of each run.
uint32_t mergedBlock(const Surface& source, const Block& block, int stretchMode, ColourTranslation& translate) {
    if (stretchMode != BLACKONWHITE && stretchMode != WHITEONBLACK) return translate(source.value(block.right, block.top));
    bool asColours = source.format().isIndexed() && !source.format().isMonochromeDevice();
    uint32_t merged = stretchMode == BLACKONWHITE ? ~0u : 0u;
    for (int y = block.top; y <= block.bottom; ++y) {
        for (int x = block.left; x <= block.right; ++x) {
            uint32_t pixel = asColours ? source.pixel(x, y) : source.value(x, y);
            merged = stretchMode == BLACKONWHITE ? merged & pixel : merged | pixel;
        }
    }
    return asColours ? translate.destValueOf(merged) : translate(merged);
}

}  // namespace

bool Blitter::usesSource(DWORD rop) {
    unsigned index = ropIndex(rop);
    return ((index >> 2) & 0x33) != (index & 0x33);
}

// Bit i of the index is the result for pattern bit (i & 4), source bit (i & 2), destination
// bit (i & 1): every ternary raster operation from one table.
uint32_t Blitter::apply(DWORD rop, uint32_t source, uint32_t destination, uint32_t pattern) {
    unsigned index = ropIndex(rop);
    uint32_t result = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!(index & (1u << i))) continue;
        uint32_t p = (i & 4) ? pattern : ~pattern;
        uint32_t s = (i & 2) ? source : ~source;
        uint32_t d = (i & 1) ? destination : ~destination;
        result |= p & s & d;
    }
    return result;
}

void Blitter::combineRow(Painter& dest, int x, int y, int count, uint32_t* sourceValues, DWORD rop,
                         uint32_t patternValue) {
    Surface& surface = dest.surface();
    uint32_t mask = surface.format().valueMask();
    if (rop != SRCCOPY) {
        std::vector<uint32_t> destValues(static_cast<size_t>(count), 0u);
        surface.readValues(x, y, count, destValues.data());
        for (int i = 0; i < count; ++i) {
            sourceValues[i] = apply(rop, sourceValues[i], destValues[size_t(i)], patternValue) & mask;
        }
    }
    surface.writeValues(x, y, count, sourceValues);
}

void Blitter::copy(Painter& dest, const RECT& destRect, const Surface& source, POINT sourceTopLeft,
                   DWORD rop, uint32_t pattern, const MonoColours& mono) {
    int shiftX = sourceTopLeft.x - destRect.left;
    int shiftY = sourceTopLeft.y - destRect.top;
    RECT sourceBounds = source.bounds();
    RECT sourceInDest = {sourceBounds.left - shiftX, sourceBounds.top - shiftY,
                         sourceBounds.right - shiftX, sourceBounds.bottom - shiftY};
    RECT area = intersectRects(intersectRects(destRect, dest.clip()), sourceInDest);
    if (isEmptyRect(area)) return;
    int count = area.right - area.left;
    std::vector<uint32_t> row(static_cast<size_t>(count));
    ColourTranslation translate(source.format(), dest.surface().format(), mono);
    uint32_t patternValue = dest.surface().format().valueOf(pattern);
    // Copying down within one surface reads rows before they are overwritten.
    bool upward = &source == &dest.surface() && shiftY < 0;
    for (int i = 0; i < area.bottom - area.top; ++i) {
        int y = upward ? area.bottom - 1 - i : area.top + i;
        source.readValues(area.left + shiftX, y + shiftY, count, row.data());
        for (uint32_t& value : row) value = translate(value);
        combineRow(dest, area.left, y, count, row.data(), rop, patternValue);
    }
}

void Blitter::stretch(Painter& dest, const RECT& destRect, const Surface& source, const RECT& sourceRect,
                      DWORD rop, uint32_t pattern, const MonoColours& mono, int stretchMode) {
    StretchAxis columns(sourceRect.left, sourceRect.right - sourceRect.left, destRect.left,
                        destRect.right - destRect.left);
    StretchAxis rows(sourceRect.top, sourceRect.bottom - sourceRect.top, destRect.top,
                     destRect.bottom - destRect.top);
    RECT area = intersectRects(destRect, dest.clip());
    if (isEmptyRect(area) || columns.empty() || rows.empty()) return;
    ColourTranslation translate(source.format(), dest.surface().format(), mono);
    uint32_t patternValue = dest.surface().format().valueOf(pattern);
    std::vector<uint32_t> row;
    for (int y = area.top; y < area.bottom; ++y) {
        int top = std::max(rows.first(y), 0);
        int bottom = std::min(rows.last(y), source.height() - 1);
        if (top > bottom) continue;
        row.clear();
        int firstX = area.left;
        // Source columns grow with x, so the ones inside the source form one run.
        for (int x = area.left; x < area.right; ++x) {
            int left = std::max(columns.first(x), 0);
            int right = std::min(columns.last(x), source.width() - 1);
            if (left > right) continue;
            if (row.empty()) firstX = x;
            row.push_back(mergedBlock(source, {left, top, right, bottom}, stretchMode, translate));
        }
        if (!row.empty()) combineRow(dest, firstX, y, int(row.size()), row.data(), rop, patternValue);
    }
}

void Blitter::pattern(Painter& dest, const RECT& rect, DWORD rop, uint32_t pattern) {
    RECT area = intersectRects(rect, dest.clip());
    if (isEmptyRect(area)) return;
    int count = area.right - area.left;
    uint32_t patternValue = dest.surface().format().valueOf(pattern);
    std::vector<uint32_t> row(static_cast<size_t>(count));
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill(row.begin(), row.end(), 0u);
        combineRow(dest, area.left, y, count, row.data(), rop, patternValue);
    }
}

}  // namespace vlt::gdi
