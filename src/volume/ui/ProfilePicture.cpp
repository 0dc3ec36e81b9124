#include "volume/ui/ProfilePicture.h"

#include "platform/core/Twips.h"
#include "volume/core/ProfilePainter.h"
#include "volume/ui/ChangedPixels.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

ProfilePicture::ProfilePicture(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted by paintEvent: the picture, or the background without a drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
}

void ProfilePicture::setDrawing(volume::ProfileDrawing drawing) {
    // The same lines in the same place: the picture shown stays right.
    const bool same = m_drawing && m_drawing->size == drawing.size &&
                      m_drawing->scale == drawing.scale &&
                      m_drawing->primitives == drawing.primitives;
    m_drawing = std::move(drawing);
    if (same)
        return;
    // Shown, the new picture is painted at once and only the pixels that differ from the one
    // shown are repainted: a small change to a long profile moves few of its lines.
    if (!m_painted.isNull() && isVisible() && m_painted.devicePixelRatio() == devicePixelRatioF()) {
        QImage painted = paintedDrawing(std::move(m_spare));
        const QRegion changed = changedPixels(m_painted, painted);
        m_spare = std::exchange(m_painted, std::move(painted));
        const qreal ratio = m_painted.devicePixelRatio();
        if (ratio == 1) {
            update(changed);
        } else {
            for (const QRect& r : changed)
                update(QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio)
                           .toAlignedRect());
        }
        return;
    }
    m_painted = QImage();
    update();
}

void ProfilePicture::clear() {
    m_drawing.reset();
    m_painted = QImage();
    update();
}

QImage ProfilePicture::picture() const {
    return volume::renderProfile(m_drawing ? &*m_drawing : nullptr, size(), twips::pixelsPerTwip(),
                                 palette().color(QPalette::Base), palette().color(QPalette::Text));
}

void ProfilePicture::paintEvent(QPaintEvent* event) {
    if (!m_drawing) {
        QPainter(this).fillRect(event->rect(), palette().brush(backgroundRole()));
        return;
    }
    if (m_painted.isNull() || m_painted.devicePixelRatio() != devicePixelRatioF())
        m_painted = paintedDrawing(std::move(m_spare));
    QPainter painter(this);
    if (m_painted.devicePixelRatio() != 1) {
        painter.drawImage(0, 0, m_painted);
        return;
    }
    // Copied rectangle by rectangle: the few rows an edit changes are copied as they are,
    // where the whole picture under a clip of several rectangles would be gone through row by
    // row.
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), m_painted, r);
}

QImage ProfilePicture::paintedDrawing(QImage painted) const {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (painted.size() != pixels || painted.format() != QImage::Format_RGB32)
        painted = QImage(pixels, QImage::Format_RGB32);
    painted.setDevicePixelRatio(ratio);
    volume::paintProfile(painted, &*m_drawing, twips::pixelsPerTwip(),
                         palette().color(QPalette::Base), palette().color(QPalette::Text));
    return painted;
}

void ProfilePicture::resizeEvent(QResizeEvent* event) {
    m_painted = QImage();
    QWidget::resizeEvent(event);
}

void ProfilePicture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        m_painted = QImage();
    QWidget::changeEvent(event);
}
