#include "gdi/Blitter.h"

#include "gdi/Color.h"

#include <algorithm>
#include <vector>

namespace vlt::gdi {

namespace {

unsigned ropIndex(DWORD rop) { return (rop >> 16) & 0xFF; }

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
    return result & kWhite;
}

void Blitter::convertRow(const Surface& source, const Surface& dest, uint32_t* row, int count,
                         const MonoColours& mono) {
    bool sourceMono = source.bitsPerPixel() == 1;
    bool destMono = dest.bitsPerPixel() == 1;
    if (sourceMono && !destMono) {
        for (int i = 0; i < count; ++i) row[i] = row[i] ? mono.oneBit : mono.zeroBit;
    } else if (destMono && !sourceMono) {
        for (int i = 0; i < count; ++i) row[i] = row[i] == mono.sourceBackground ? kWhite : kBlack;
    }
}

void Blitter::combineRow(Painter& dest, int x, int y, int count, uint32_t* sourceRow, DWORD rop,
                         uint32_t pattern) {
    Surface& surface = dest.surface();
    if (rop != SRCCOPY) {
        std::vector<uint32_t> destRow(static_cast<size_t>(count), 0u);
        surface.readSpan(x, y, count, destRow.data());
        for (int i = 0; i < count; ++i) sourceRow[i] = apply(rop, sourceRow[i], destRow[size_t(i)], pattern);
    }
    surface.writeSpan(x, y, count, sourceRow);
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
    // Copying down within one surface reads rows before they are overwritten.
    bool upward = &source == &dest.surface() && shiftY < 0;
    for (int i = 0; i < area.bottom - area.top; ++i) {
        int y = upward ? area.bottom - 1 - i : area.top + i;
        source.readSpan(area.left + shiftX, y + shiftY, count, row.data());
        convertRow(source, dest.surface(), row.data(), count, mono);
        combineRow(dest, area.left, y, count, row.data(), rop, pattern);
    }
}

void Blitter::stretch(Painter& dest, const RECT& destRect, const Surface& source,
                      const RECT& sourceRect, DWORD rop, uint32_t pattern, const MonoColours& mono) {
    int destWidth = destRect.right - destRect.left;
    int destHeight = destRect.bottom - destRect.top;
    int sourceWidth = sourceRect.right - sourceRect.left;
    int sourceHeight = sourceRect.bottom - sourceRect.top;
    RECT area = intersectRects(destRect, dest.clip());
    if (isEmptyRect(area) || sourceWidth <= 0 || sourceHeight <= 0) return;
    std::vector<uint32_t> row;
    for (int y = area.top; y < area.bottom; ++y) {
        int sourceY = sourceRect.top + int(int64_t(y - destRect.top) * sourceHeight / destHeight);
        if (sourceY < 0 || sourceY >= source.height()) continue;
        row.clear();
        int firstX = area.left;
        // Source columns grow with x, so the ones inside the source form one run.
        for (int x = area.left; x < area.right; ++x) {
            int sourceX = sourceRect.left + int(int64_t(x - destRect.left) * sourceWidth / destWidth);
            if (sourceX < 0 || sourceX >= source.width()) continue;
            if (row.empty()) firstX = x;
            row.push_back(source.pixel(sourceX, sourceY));
        }
        if (row.empty()) continue;
        convertRow(source, dest.surface(), row.data(), int(row.size()), mono);
        combineRow(dest, firstX, y, int(row.size()), row.data(), rop, pattern);
    }
}

void Blitter::pattern(Painter& dest, const RECT& rect, DWORD rop, uint32_t pattern) {
    RECT area = intersectRects(rect, dest.clip());
    if (isEmptyRect(area)) return;
    int count = area.right - area.left;
    std::vector<uint32_t> row(static_cast<size_t>(count));
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill(row.begin(), row.end(), 0u);
        combineRow(dest, area.left, y, count, row.data(), rop, pattern);
    }
}

}  // namespace vlt::gdi
