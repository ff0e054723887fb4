#include "dial/NumberPlacement.h"

namespace horlan {

namespace {

struct NumberBand {
    int32_t cellSize;
    int32_t sourceTop;
};

NumberBand bandFor(int32_t numType) {
    switch (numType) {
        case 1: return {8, 8};
        case 2: return {10, 16};
        default: return {8, 0};
    }
}

}  // namespace

NumberPlacement PlaceNumber(int q, POINT centre, int32_t numType, COLORREF color) {
    const NumberBand band = bandFor(numType);
    const int32_t half = band.cellSize / 2;
    return {centre.x - half, centre.y - half, band.cellSize, band.cellSize, band.cellSize * q, band.sourceTop, color};
}

}  // namespace horlan
