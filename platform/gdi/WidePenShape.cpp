/*
 * Builds the area a wide pen covers from a disc at each vertex and a band between each two
 * consecutive distinct vertices, with bounds taken from the points' extremes. It answers one row
 * at a time: rowSpans asks every band and disc for its span on row y, sorts and merges those
 * spans, and appends them, clamped to int, to the caller's vector without clearing it.
 */
#include "gdi/WidePenShape.h"

#include <algorithm>

namespace vlt::gdi {

namespace {

// Far enough outside any surface that clipping removes it, near enough that nothing overflows.
constexpr int64_t kFar = int64_t(1) << 30;

int clampToInt(int64_t value) { return int(std::clamp<int64_t>(value, -kFar, kFar)); }

// Sorted, overlapping and touching spans joined.
void mergeSpans(std::vector<LongSpan>& spans) {
    std::sort(spans.begin(), spans.end(), [](const LongSpan& a, const LongSpan& b) { return a.begin < b.begin; });
    size_t kept = 0;
    for (const LongSpan& span : spans) {
        // Spans that overlap or meet are joined: 0–5 and 5–9 give 0–9, and a later 2–4 stays
        // inside that because end takes the max.
        if (kept > 0 && span.begin <= spans[kept - 1].end) {
            spans[kept - 1].end = std::max(spans[kept - 1].end, span.end);
        } else {
            spans[kept++] = span;
        }
    }
    spans.resize(kept);
}

}  // namespace

WidePenShape::WidePenShape(const POINT* points, int count, int width) : bounds_{0, 0, 0, 0} {
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) {
        discs_.emplace_back(points[i], width);
        // A repeated point adds a disc but no band, so no zero-length segment reaches PenBand.
        if (i + 1 < count && (points[i].x != points[i + 1].x || points[i].y != points[i + 1].y)) {
            bands_.emplace_back(points[i], points[i + 1], width);
        }
    }
    int64_t left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (int i = 0; i < count; ++i) {
        left = std::min<int64_t>(left, points[i].x);
        top = std::min<int64_t>(top, points[i].y);
        right = std::max<int64_t>(right, points[i].x);
        bottom = std::max<int64_t>(bottom, points[i].y);
    }
    // For width 5, reach is 3, so points with x from 10 to 20 give left 7 and right 20 + 3 + 1 =
    // 24.
    int64_t reach = int64_t(width) / 2 + 1;
    bounds_ = {clampToInt(left - reach), clampToInt(top - reach), clampToInt(right + reach + 1),
               clampToInt(bottom + reach + 1)};
}

void WidePenShape::rowSpans(int y, std::vector<Span>& spans) const {
    std::vector<LongSpan> row;
    for (const PenBand& band : bands_) {
        if (auto span = band.rowSpan(y)) row.push_back(*span);
    }
    for (const PenDisc& disc : discs_) {
        if (auto span = disc.rowSpan(y)) row.push_back(*span);
    }
    mergeSpans(row);
    for (const LongSpan& span : row) spans.push_back({clampToInt(span.begin), clampToInt(span.end)});
}

}  // namespace vlt::gdi
