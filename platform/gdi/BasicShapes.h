// Rectangles, ellipses, polygons and outlines as shapes. Pixels are sampled at their centres,
// so right and bottom edges stay out, as GDI has it.
#pragma once

#include "gdi/Shape.h"

namespace vlt::gdi {

class RectShape : public Shape {
public:
    explicit RectShape(const RECT& rect) : rect_(rect) {}
    RECT bounds() const override { return rect_; }
    void rowSpans(int y, std::vector<Span>& spans) const override;

private:
    RECT rect_;
};

class EllipseShape : public Shape {
public:
    explicit EllipseShape(const RECT& rect) : rect_(rect) {}
    RECT bounds() const override { return rect_; }
    void rowSpans(int y, std::vector<Span>& spans) const override;

private:
    RECT rect_;
};

// Even-odd fill of a closed polygon.
class PolygonShape : public Shape {
public:
    PolygonShape(const POINT* points, int count);
    RECT bounds() const override { return bounds_; }
    void rowSpans(int y, std::vector<Span>& spans) const override;

private:
    std::vector<POINT> points_;
    RECT bounds_;
};

// What `outer` covers and `inner` does not: the frame a pen draws around a figure.
class RingShape : public Shape {
public:
    RingShape(const Shape& outer, const Shape& inner) : outer_(outer), inner_(inner) {}
    RECT bounds() const override { return outer_.bounds(); }
    void rowSpans(int y, std::vector<Span>& spans) const override;

private:
    const Shape& outer_;
    const Shape& inner_;
};

}  // namespace vlt::gdi
