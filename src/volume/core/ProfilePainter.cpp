#include "volume/core/ProfilePainter.h"

#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>
#include <optional>

namespace volume {

namespace {

Qt::PenStyle penStyle(DashStyle dash) {
    switch (dash) {
    case DashStyle::Dashed:
        return Qt::DashLine;
    case DashStyle::DashDot:
        return Qt::DashDotLine;
    case DashStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
int sixteenths(double radians) {
    return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
}

} // namespace

void paint(QPainter& painter, const ProfileDrawing& drawing, const QColor& foreground,
           qreal penWidth) {
    painter.save();
    QPen pen(foreground, penWidth);
    pen.setCosmetic(true);
    painter.setBrush(Qt::NoBrush);
    std::optional<DashStyle> dash;
    for (const Primitive& p : drawing.primitives) {
        if (p.dash != dash) {
            dash = p.dash;
            pen.setStyle(penStyle(p.dash));
            painter.setPen(pen);
        }
        switch (p.kind) {
        case Primitive::Kind::Line:
            painter.drawLine(p.line);
            break;
        case Primitive::Kind::Box:
            painter.drawRect(p.box.normalized());
            break;
        case Primitive::Kind::Arc: {
            const int span = sixteenths(p.sweep());
            if (span == 0 || p.radius <= 0)
                break;
            const QRectF circle(p.centre.x() - p.radius, p.centre.y() - p.radius, 2 * p.radius,
                                2 * p.radius);
            painter.drawArc(circle, sixteenths(p.startAngle), span);
            break;
        }
        }
    }
    painter.restore();
}

void paintProfile(QImage& image, const ProfileDrawing* drawing, double pixelsPerTwip,
                  const QColor& background, const QColor& foreground) {
    image.fill(background);
    if (drawing) {
        QPainter painter(&image);
        painter.scale(pixelsPerTwip, pixelsPerTwip);
        paint(painter, *drawing, foreground);
    }
}

QImage renderProfile(const ProfileDrawing* drawing, QSize pixels, double pixelsPerTwip,
                     const QColor& background, const QColor& foreground) {
    QImage image(pixels, QImage::Format_RGB32);
    paintProfile(image, drawing, pixelsPerTwip, background, foreground);
    return image;
}

} // namespace volume
