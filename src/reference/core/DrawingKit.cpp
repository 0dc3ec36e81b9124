#include "reference/core/DrawingKit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace drawingKit {

namespace {

constexpr double kArrowLength = 8.0;
constexpr double kArrowHalfWidth = 2.6;

QPen thickPen() {
    return QPen(Qt::black, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}
QPen thinPen() {
    return QPen(Qt::black, 1.0);
}

void arrowHead(QPainter& p, QPointF tip, QPointF towards) {
    QLineF axis(tip, towards);
    if (axis.length() <= 0.0)
        return;
    axis.setLength(kArrowLength);
    const QPointF back = axis.p2();
    const QPointF n(-(back.y() - tip.y()) / kArrowLength * kArrowHalfWidth,
                    (back.x() - tip.x()) / kArrowLength * kArrowHalfWidth);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({tip, back + n, back - n}));
    p.restore();
}

QFont sketchFont(bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(bold);
    f.setItalic(!bold);
    return f;
}

} // namespace

void section(QPainter& p, const QPolygonF& area, double spacing) {
    p.save();
    QPainterPath path;
    path.addPolygon(area);
    path.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipPath(path, Qt::IntersectClip);
    p.setPen(QPen(Qt::black, 0.8));
    const QRectF box = area.boundingRect();
    for (double x = box.left() - box.height(); x < box.right(); x += spacing)
        p.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    p.restore();
    outline(p, area);
}

void outline(QPainter& p, const QPolygonF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(thickPen());
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(area);
    p.restore();
}

void centreLine(QPainter& p, QPointF from, QPointF to) {
    p.save();
    QPen pen(Qt::black, 0.8);
    pen.setDashPattern({14, 3, 2, 3});
    p.setPen(pen);
    p.drawLine(from, to);
    p.restore();
}

void extension(QPainter& p, QPointF from, QPointF to) {
    p.save();
    p.setPen(QPen(Qt::black, 0.8));
    p.drawLine(from, to);
    p.restore();
}

void dimension(QPainter& p, QPointF from, QPointF to, const QString& letter) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(thinPen());
    p.drawLine(from, to);
    arrowHead(p, from, to);
    arrowHead(p, to, from);
    // The letter stands beside the middle: above a horizontal line, left of a vertical one.
    const QPointF mid = (from + to) / 2.0;
    p.setFont(sketchFont(false));
    const QFontMetricsF fm(p.font());
    const double w = fm.horizontalAdvance(letter);
    const bool horizontal = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
    const QPointF at = horizontal ? QPointF(mid.x() - w / 2.0, mid.y() - 4.0)
                                  : QPointF(mid.x() - w - 5.0, mid.y() + fm.ascent() / 2.0 - 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(at.x() - 1.0, at.y() - fm.ascent(), w + 2.0, fm.ascent() + 1.0));
    p.setPen(Qt::black);
    p.drawText(at, letter);
    p.restore();
}

void motion(QPainter& p, QPointF from, QPointF to) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.6));
    QLineF shaft(from, to);
    shaft.setLength(std::max(0.0, shaft.length() - kArrowLength));
    p.drawLine(shaft);
    arrowHead(p, to, from);
    p.restore();
}

void freeFace(QPainter& p, QPointF from, QPointF to) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.0));
    const QLineF line(from, to);
    const double length = line.length();
    if (length > 0.0) {
        const QPointF unit = (to - from) / length;
        const QPointF normal(-unit.y(), unit.x());
        QPainterPath wave(from);
        const int steps = std::max(4, int(length / 2.0));
        for (int i = 1; i <= steps; ++i) {
            const double t = length * i / steps;
            wave.lineTo(from + unit * t + normal * (2.5 * std::sin(t / 3.0)));
        }
        p.drawPath(wave);
    }
    p.restore();
}

void note(QPainter& p, QPointF centre, const QString& text, bool bold) {
    p.save();
    p.setFont(sketchFont(bold));
    const QFontMetricsF fm(p.font());
    p.setPen(Qt::black);
    p.drawText(QPointF(centre.x() - fm.horizontalAdvance(text) / 2.0,
                       centre.y() + fm.ascent() / 2.0 - 1.0),
               text);
    p.restore();
}

} // namespace drawingKit
