#include "printing/core/PainterTarget.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace printing {

namespace {

constexpr double kLogicalDpi = 96.0;

double dpiOf(int logicalDpi) {
    return logicalDpi > 0 ? double(logicalDpi) : kLogicalDpi;
}

QPointF toPixels(QPointF twips) {
    return twips / units::kTwipsPerPixel;
}

Qt::BrushStyle brushOf(int fillStyle) {
    switch (fillStyle) {
    case fill::Solid:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::BDiagPattern;
    case 5:
        return Qt::FDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

} // namespace

PainterTarget::PainterTarget(QPainter& painter, std::shared_ptr<TextMetrics> metrics)
    : DrawingTarget(std::move(metrics)), m_painter(painter) {
    QPaintDevice* device = m_painter.device();
    const double dpiX = device ? dpiOf(device->logicalDpiX()) : kLogicalDpi;
    const double dpiY = device ? dpiOf(device->logicalDpiY()) : kLogicalDpi;
    m_pageTwips = device ? QSizeF(device->width() * 1440.0 / dpiX, device->height() * 1440.0 / dpiY)
                         : QSizeF(0, 0);
    m_painter.save();
    m_painter.scale(dpiX / kLogicalDpi, dpiY / kLogicalDpi);
    // Qt turns points into device pixels with the device's resolution, and the painter is
    // scaled from 96 dpi to that resolution already: take the points back to 96 dpi.
    m_fontScale = kLogicalDpi / dpiY;
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (m_painter.hasClipping())
        m_baseClip = m_painter.clipPath();
}

void PainterTarget::clipTo(const QRectF& rect) {
    m_painter.setClipRect(rect, Qt::IntersectClip);
}

void PainterTarget::unclip() {
    if (m_baseClip)
        m_painter.setClipPath(*m_baseClip);
    else
        m_painter.setClipping(false);
}

PainterTarget::~PainterTarget() {
    m_painter.restore();
}

void PainterTarget::paintLine(const LineOp& op) {
    m_painter.setPen(QPen(Qt::black, op.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.drawLine(toPixels(op.from), toPixels(op.to));
}

void PainterTarget::paintBox(const BoxOp& op) {
    m_painter.setPen(QPen(Qt::black, op.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(QBrush(Qt::black, brushOf(op.fillStyle)));
    m_painter.drawRect(QRectF(toPixels(op.from), toPixels(op.to)).normalized());
    m_painter.setBrush(Qt::NoBrush);
}

void PainterTarget::useFont(const StdFont& font) {
    if (m_fontInUse && *m_fontInUse == font)
        return;
    QFont f = font.toQFont();
    f.setPointSizeF(font.Size() * m_fontScale);
    m_painter.setFont(f);
    m_fontInUse = font;
}

void PainterTarget::drawLines(const QStringList& lines, const StdFont& font, double left,
                              double right, double top, int flags) {
    useFont(font);
    m_painter.setPen(Qt::black);
    const TextMetrics& m = metrics();
    const int lineHeight = m.lineHeight(font);
    const double ascent = m.ascent(font);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        double x = left;
        if (flags & DT_CENTER)
            x = left + (right - left - m.width(font, line)) / 2.0;
        else if (flags & DT_RIGHT)
            x = right - m.width(font, line);
        m_painter.drawText(QPointF(x, top + double(i) * lineHeight + ascent), line);
    }
}

void PainterTarget::paintText(const TextOp& op) {
    const TextRect& r = op.rect;
    const bool clip = !(op.flags & DT_NOCLIP);
    if (clip && (r.right <= r.left || r.bottom <= r.top))
        return;
    if (clip)
        clipTo(QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top));
    drawLines(textLines(op.text), op.font, r.left, r.right, r.top, op.flags);
    if (clip)
        unclip();
}

void PainterTarget::paintPrint(const PrintOp& op) {
    const QPointF at = toPixels(op.at);
    drawLines(textLines(op.text), op.font, at.x(), at.x(), at.y(), DT_LEFT);
}

void PainterTarget::paintPicture(const PictureOp& op) {
    if (!op.picture)
        return;
    // The picture's corner goes onto the device's pixel grid, so that a bitmap is not resampled
    // and a line along the picture's own edge lands on the pixels inside it.
    const QTransform toDevice = m_painter.combinedTransform();
    QPointF corner = toDevice.map(toPixels(op.at));
    corner = toDevice.inverted().map(QPointF(std::round(corner.x()), std::round(corner.y())));
    const QRectF target(corner, op.sourceTwips / units::kTwipsPerPixel);
    const QRectF source(0, 0, units::twipsToHimetric(op.sourceTwips.width()),
                        units::twipsToHimetric(op.sourceTwips.height()));
    m_painter.save();
    m_painter.setClipRect(target, Qt::IntersectClip);
    op.picture->paint(m_painter, target, source);
    m_painter.restore(); // also takes back any font the picture set
}

QImage makePageImage(QSizeF sizeTwips) {
    const int w = std::max(1, int(std::lround(sizeTwips.width() / units::kTwipsPerPixel)));
    const int h = std::max(1, int(std::lround(sizeTwips.height() / units::kTwipsPerPixel)));
    QImage page(w, h, QImage::Format_RGB32);
    const int dpm = int(std::lround(kLogicalDpi / 0.0254));
    page.setDotsPerMeterX(dpm);
    page.setDotsPerMeterY(dpm);
    page.fill(Qt::white);
    return page;
}

} // namespace printing
