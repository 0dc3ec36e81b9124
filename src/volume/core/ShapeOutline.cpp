#include "ShapeOutline.h"

#include <cmath>
#include <numbers>

namespace volume {

double Primitive::sweep() const {
    double span = endAngle - startAngle;
    if (span < 0)
        span += 2 * std::numbers::pi;
    return span < 0 ? 0 : span;
}

namespace {

// The picture takes every coordinate, length and angle in single precision.
double single(double v) {
    const float f = static_cast<float>(v);
    if (!std::isfinite(f))
        throw AppError::overflow();
    return f;
}

double root(double x) {
    if (!(x >= 0))
        throw AppError::invalidProcedureCall();
    return std::sqrt(x);
}

// a / b, failing where the division has no value: x / 0 and 0 / 0.
double divide(double a, double b) {
    if (b == 0)
        throw a == 0 ? AppError::overflow() : AppError::divisionByZero();
    return a / b;
}

double sq(double x) {
    return x * x;
}

// Appends the elements of one outline, in twips, at the row's place.
class Pen {
public:
    Pen(const OutlinePlace& at, double height, QList<Primitive>& out)
        : m_at(at), m_height(height), m_bottom(at.y + height * at.s), m_out(out) {}

    double s() const { return m_at.s; }
    double xc() const { return m_at.xc; }
    double y() const { return m_at.y; }
    double bottom() const { return m_bottom; }

    // Rectangle outline w wide, centred on the axis, from y to the bottom.
    void box(double w) {
        Primitive p = make(Primitive::Kind::Box);
        p.box = QRectF(single(m_at.xc - w * m_at.s / 2), single(m_at.y), single(w * m_at.s),
                       single(m_height * m_at.s));
        append(p);
    }
    // Horizontal line w wide, centred on the axis, at the given y.
    void across(double w, double atY) {
        const double x = single(m_at.xc - w * m_at.s / 2);
        line(x, single(atY), single(x + single(w * m_at.s)), single(atY));
    }
    void line(double x1, double y1, double x2, double y2) {
        Primitive p = make(Primitive::Kind::Line);
        p.line = QLineF(single(x1), single(y1), single(x2), single(y2));
        append(p);
    }
    // Line from the end of the previous line by the offset (dx, dy).
    void step(double dx, double dy) {
        const QPointF from = m_last;
        line(from.x(), from.y(), single(from.x() + single(dx)), single(from.y() + single(dy)));
    }
    void arc(double cx, double cy, double radius, double start, double end) {
        Primitive p = make(Primitive::Kind::Arc);
        p.centre = QPointF(single(cx), single(cy));
        p.radius = single(radius * m_at.s);
        p.startAngle = single(start);
        p.endAngle = single(end);
        append(p);
    }

private:
    Primitive make(Primitive::Kind kind) const {
        Primitive p;
        p.kind = kind;
        p.dash = m_at.dash;
        return p;
    }
    void append(const Primitive& p) {
        if (p.kind == Primitive::Kind::Line)
            m_last = p.line.p2();
        m_out.append(p);
    }

    OutlinePlace m_at;
    double m_height;
    double m_bottom;
    QList<Primitive>& m_out;
    QPointF m_last;
};

void drawOutline(const Working& dims, Pen& pen) {
    const QString& code = dims.code;
    constexpr double pi = kPi;
    const double D1 = dims.d1, D2 = dims.d2, h = dims.height, R = dims.radius;
    const double s = pen.s(), xc = pen.xc(), y = pen.y(), yb = pen.bottom();
    auto is = [&](char c) { return code.size() == 1 && code.front() == QLatin1Char(c); };

    if (is('B')) {
        for (double k : {1.0, 1.154, 0.732, 0.577})
            pen.box(k * D1);
    } else if (is('C') || is('S')) {
        pen.box(D1);
    } else if (is('R')) {
        pen.box(D2);
    } else if (is('E')) {
        pen.box(D2);
        pen.box(D1);
    } else if (is('G')) {
        pen.box(D1);
        pen.box(root(D1 * D1 - 4 * D2 * D2));
    } else if (is('H')) {
        const double t = std::tan(pi * 30 / 180) * D1 / 2;
        pen.box(D1 / 2 + 2 * t);
        pen.box(D1 / 2);
    } else if (is('L')) {
        const double v = std::cos(ArcSin(divide(D1, D2))) * D2 / 2;
        pen.box(D2);
        pen.box(2 * v);
    } else if (is('N')) {
        pen.across(D1, y);
        pen.step((D2 - D1) / 2 * s, h * s);
        pen.step(-D2 * s, 0);
        pen.step((D2 - D1) / 2 * s, -h * s);
    } else if (is('O')) {
        pen.across(D1, y);
        pen.across(D2, yb);
        pen.line(xc + D1 / 2 * s, y, xc + D2 / 2 * s, yb);
        pen.line(xc - D1 / 2 * s, y, xc - D2 / 2 * s, yb);
        const double w1 = root(sq(D1 / 2) - R * R);
        const double w2 = root(sq(D2 / 2) - R * R);
        pen.line(xc + w1 * s, y, xc + w2 * s, yb);
        pen.line(xc - w1 * s, y, xc - w2 * s, yb);
    } else if (is('D')) {
        // R and h are already nudged up by 0.0001 here (see Draw_Shape).
        pen.across(D1, y);
        pen.across(D2, yb);
        if (D1 < D2) {
            const double v = root(R * R - sq(D2 / 2));
            const double cy = y + (h + v) * s;
            const double top = ArcSin(divide(h + v, R));
            const double side = ArcSin(divide(D2 / 2, R));
            pen.arc(xc, cy, R, pi / 2 - side, top);
            pen.arc(xc, cy, R, pi - top, pi / 2 + side);
        } else {
            const double v = root(R * R - sq(D1 / 2));
            const double cy = y - v * s;
            const double bottom = ArcSin(divide(h + v, R));
            const double side = ArcSin(divide(D1 / 2, R));
            pen.arc(xc, cy, R, 3 * pi / 2 - side, pi + bottom);
            pen.arc(xc, cy, R, 2 * pi - bottom, 3 * pi / 2 + side);
        }
    } else if (is('T')) {
        pen.across(D1, y);
        pen.across(D2, yb);
        const double v = root(R * R - sq(D1 / 2));
        const double cy = y + v * s;
        const double lower = ArcSin(divide(D2 / 2, R));
        const double upper = ArcSin(divide(D1 / 2, R));
        pen.arc(xc, cy, R, 3 * pi / 2 + lower, pi / 2 - upper);
        pen.arc(xc, cy, R, pi / 2 + upper, 3 * pi / 2 - lower);
    } else if (is('W')) {
        pen.across(D1, y);
        pen.across(D2, yb);
        if (D1 < D2) {
            const double a = ArcSin(divide(h, R));
            pen.arc(xc + (D2 / 2 - R) * s, yb, R, 0, a);
            pen.arc(xc - (D2 / 2 - R) * s, yb, R, pi - a, pi);
        } else {
            const double c = ArcCos(divide(h, R));
            pen.arc(xc - (D1 / 2 - R) * s, y, R, pi, 3 * pi / 2 - c);
            pen.arc(xc + (D1 / 2 - R) * s, y, R, 3 * pi / 2 + c, 0);
        }
    } else if (is('X')) {
        pen.across(D1, y);
        pen.across(D2, yb);
        const double c = ArcCos(divide(R - h, R));
        if (D1 < D2) {
            pen.arc(xc + D1 / 2 * s, y + R * s, R, pi / 2 - c, pi / 2);
            pen.arc(xc - D1 / 2 * s, y + R * s, R, pi / 2, pi / 2 + c);
        } else {
            pen.arc(xc + D2 / 2 * s, y - (R - h) * s, R, 3 * pi / 2, 3 * pi / 2 + c);
            pen.arc(xc - D2 / 2 * s, y - (R - h) * s, R, 3 * pi / 2 - c, 3 * pi / 2);
        }
    } else if (is('Y')) {
        pen.across(D1, y);
        pen.across(D2, yb);
        const double c = ArcCos(divide(R - h, R));
        if (D1 < D2) {
            pen.arc(xc + D2 / 2 * s, y - (R - h) * s, R, 3 * pi / 2 - c, 3 * pi / 2);
            pen.arc(xc - D2 / 2 * s, y - (R - h) * s, R, 3 * pi / 2, 3 * pi / 2 + c);
        } else {
            pen.arc(xc + D1 / 2 * s, y + R * s, R, pi / 2, pi / 2 + c);
            pen.arc(xc - D1 / 2 * s, y + R * s, R, pi / 2 - c, pi / 2);
        }
    } else if (is('Z')) {
        pen.across(D1, y);
        pen.across(D2, yb);
        const double c = ArcCos(divide(h, R));
        if (D1 < D2) {
            pen.arc(xc + (D1 / 2 + R) * s, y, R, pi, 3 * pi / 2 - c);
            pen.arc(xc - (D1 / 2 + R) * s, y, R, 3 * pi / 2 + c, 0);
        } else {
            pen.arc(xc + (D2 / 2 + R) * s, yb, R, pi / 2 + c, pi);
            pen.arc(xc - (D2 / 2 + R) * s, yb, R, 0, pi / 2 - c);
        }
    }
}

} // namespace

std::optional<AppError> Draw_Shape(Working& dims, const OutlinePlace& at, QList<Primitive>& out) {
    // The dome computes everything, its bottom included, from a radius and a height nudged up
    // by 0.0001; the caller keeps the nudged values.
    if (dims.code == QLatin1String("D")) {
        dims.radius += 0.0001;
        dims.height += 0.0001;
    }
    Pen pen(at, dims.height, out);
    try {
        drawOutline(dims, pen);
    } catch (const AppError& e) {
        return e;
    }
    return std::nullopt;
}

} // namespace volume
