// A filled area given row by row, so it is painted once however its parts overlap.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace vlt::gdi {

struct Span {
    int begin;  // first pixel in
    int end;    // first pixel out
};

// A span before it is clamped to the coordinates a surface can have.
struct LongSpan {
    int64_t begin;
    int64_t end;
};

class Shape {
public:
    virtual ~Shape() = default;
    virtual RECT bounds() const = 0;
    // The covered pixels of row y, left to right, not overlapping.
    virtual void rowSpans(int y, std::vector<Span>& spans) const = 0;
};

}  // namespace vlt::gdi
