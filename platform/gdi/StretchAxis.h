// Which source pixels each destination pixel of a stretch stands for, along one axis. Growing,
// destination pixel i shows source pixel ((2i + 1)·S − 1) / 2D; shrinking, source pixel j lands
// on destination pixel ((2j + 1)·D − 1) / 2S, so each destination pixel covers a run of them.
#pragma once

#include <cstdint>

namespace vlt::gdi {

class StretchAxis {
public:
    StretchAxis(int sourceStart, int sourceLength, int destStart, int destLength)
        : sourceStart_(sourceStart), sourceLength_(sourceLength), destStart_(destStart), destLength_(destLength) {}

    bool empty() const { return sourceLength_ <= 0 || destLength_ <= 0; }
    // The first and last source pixel behind destination pixel `dest` (absolute coordinates).
    int first(int dest) const { return sourceStart_ + firstOffset(dest - destStart_); }
    int last(int dest) const {
        int offset = dest - destStart_;
        if (destLength_ >= sourceLength_) return sourceStart_ + firstOffset(offset);
        return sourceStart_ + firstOffset(offset + 1) - 1;
    }

private:
    int firstOffset(int offset) const {
        int64_t s = sourceLength_, d = destLength_, i = offset;
        if (d >= s) return int(((2 * i + 1) * s - 1) / (2 * d));
        if (i >= d) return int(s);
        int64_t numerator = 2 * s * i + 1 - d;
        return numerator <= 0 ? 0 : int((numerator + 2 * d - 1) / (2 * d));
    }

    int sourceStart_;
    int sourceLength_;
    int destStart_;
    int destLength_;
};

}  // namespace vlt::gdi
