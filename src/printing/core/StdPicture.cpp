#include "printing/core/StdPicture.h"

#include "printing/core/Units.h"

#include <QPainter>
#include <cmath>

namespace printing {

namespace {

constexpr double kHimetricPerMetre = 100000.0;
constexpr double kDotsPerMetreAt96 = 96.0 / 0.0254;

double himetricPerPixel(int dotsPerMetre) {
    const double dpm = dotsPerMetre > 0 ? double(dotsPerMetre) : kDotsPerMetreAt96;
    return kHimetricPerMetre / dpm;
}

} // namespace

BitmapPicture::BitmapPicture(QImage image) : m_image(std::move(image)) {}

double BitmapPicture::himetricPerPixelX() const {
    return himetricPerPixel(m_image.dotsPerMeterX());
}
double BitmapPicture::himetricPerPixelY() const {
    return himetricPerPixel(m_image.dotsPerMeterY());
}

double BitmapPicture::Width() const {
    return m_image.width() * himetricPerPixelX();
}
double BitmapPicture::Height() const {
    return m_image.height() * himetricPerPixelY();
}

void BitmapPicture::paint(QPainter& painter, const QRectF& target,
                          const QRectF& sourceHimetric) const {
    if (m_image.isNull() || target.isEmpty() || sourceHimetric.isEmpty())
        return;
    const QRectF source(sourceHimetric.x() / himetricPerPixelX(),
                        sourceHimetric.y() / himetricPerPixelY(),
                        sourceHimetric.width() / himetricPerPixelX(),
                        sourceHimetric.height() / himetricPerPixelY());
    // A source part beyond the image paints only the image's own pixels, at the same scale.
    const QRectF inImage = source.intersected(QRectF(QPointF(0, 0), QSizeF(m_image.size())));
    if (inImage.isEmpty())
        return;
    const double sx = target.width() / source.width();
    const double sy = target.height() / source.height();
    const QRectF to(target.x() + (inImage.x() - source.x()) * sx,
                    target.y() + (inImage.y() - source.y()) * sy, inImage.width() * sx,
                    inImage.height() * sy);
    painter.drawImage(to, m_image, inImage);
}

VectorPicture::VectorPicture(QSizeF sizeTwips, Painter paintTwips)
    : m_size(sizeTwips), m_paint(std::move(paintTwips)) {
    if (!std::isfinite(m_size.width()) || !std::isfinite(m_size.height()))
        m_size = QSizeF(0, 0);
}

double VectorPicture::Width() const {
    return units::twipsToHimetric(std::max(0.0, m_size.width()));
}
double VectorPicture::Height() const {
    return units::twipsToHimetric(std::max(0.0, m_size.height()));
}

void VectorPicture::paint(QPainter& painter, const QRectF& target,
                          const QRectF& sourceHimetric) const {
    if (!m_paint || target.isEmpty() || sourceHimetric.isEmpty())
        return;
    const QRectF source(units::himetricToTwips(sourceHimetric.x()),
                        units::himetricToTwips(sourceHimetric.y()),
                        units::himetricToTwips(sourceHimetric.width()),
                        units::himetricToTwips(sourceHimetric.height()));
    painter.save();
    // A line on the picture's own edge is drawn centred on it; one device pixel of room keeps
    // it whole wherever the picture lands between pixels.
    const QTransform device = painter.combinedTransform();
    const double onePixelX = 1.0 / std::max(1e-9, std::hypot(device.m11(), device.m12()));
    const double onePixelY = 1.0 / std::max(1e-9, std::hypot(device.m21(), device.m22()));
    painter.setClipRect(target.adjusted(-onePixelX, -onePixelY, onePixelX, onePixelY),
                        Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    painter.translate(-source.topLeft());
    m_paint(painter);
    painter.restore();
}

} // namespace printing
