#include "volume/core/OutlinePen.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace volume {

namespace {

// The picture takes every coordinate, length and angle in single precision.
using numbers::single;

} // namespace

void OutlinePen::box(double w) {
    Primitive p = make(Primitive::Kind::Box);
    p.box = QRectF(single(m_at.xc - w * m_at.s / 2), single(m_at.y), single(w * m_at.s),
                   single(m_dims.height * m_at.s));
    append(p);
}

void OutlinePen::across(double w, double atY) {
    const double x = single(m_at.xc - w * m_at.s / 2);
    line(x, single(atY), single(x + single(w * m_at.s)), single(atY));
}

void OutlinePen::ends(double d1, double d2) {
    across(d1, y());
    across(d2, bottom());
}

void OutlinePen::line(double x1, double y1, double x2, double y2) {
    Primitive p = make(Primitive::Kind::Line);
    p.line = QLineF(single(x1), single(y1), single(x2), single(y2));
    append(p);
}

void OutlinePen::step(double dx, double dy) {
    const QPointF from = m_last;
    line(from.x(), from.y(), single(from.x() + single(dx)), single(from.y() + single(dy)));
}

void OutlinePen::arc(double cx, double cy, double radius, double start, double end) {
    Primitive p = make(Primitive::Kind::Arc);
    p.centre = QPointF(single(cx), single(cy));
    p.radius = single(radius * m_at.s);
    p.startAngle = single(start);
    p.endAngle = single(end);
    append(p);
}

Primitive OutlinePen::make(Primitive::Kind kind) const {
    Primitive p;
    p.kind = kind;
    p.dash = m_at.dash;
    return p;
}

void OutlinePen::append(const Primitive& p) {
    if (p.kind == Primitive::Kind::Line)
        m_last = p.line.p2();
    m_out.append(p);
}

} // namespace volume
