#pragma once

#include "volume/core/ShapeOutline.h"

// Appends the elements of one outline, in twips, at the row's place. Every coordinate, length
// and angle is rounded to single precision; one beyond it throws AppError: Overflow.
namespace volume {

class OutlinePen {
public:
    // The height is read from `dims` at each element, so an outline may adjust it first.
    OutlinePen(const OutlinePlace& at, const Working& dims, QList<Primitive>& out)
        : m_at(at), m_dims(dims), m_out(out) {}

    double s() const { return m_at.s; }
    double xc() const { return m_at.xc; }
    double y() const { return m_at.y; }
    double bottom() const { return m_at.y + m_dims.height * m_at.s; }

    // Rectangle outline w wide, centred on the axis, from y to the bottom.
    void box(double w);
    // Horizontal line w wide, centred on the axis, at the given y.
    void across(double w, double atY);
    // The top line D1 wide and the bottom line D2 wide.
    void ends(double d1, double d2);
    void line(double x1, double y1, double x2, double y2);
    // Line from the end of the previous line by the offset (dx, dy).
    void step(double dx, double dy);
    // Arc of radius `radius` millimetres, counter-clockwise from `start` to `end` (radians).
    void arc(double cx, double cy, double radius, double start, double end);

private:
    Primitive make(Primitive::Kind kind) const;
    void append(const Primitive& p);

    OutlinePlace m_at;
    const Working& m_dims;
    QList<Primitive>& m_out;
    QPointF m_last;
};

} // namespace volume
