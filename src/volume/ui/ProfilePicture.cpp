#include "ProfilePicture.h"

#include "ProfilePainter.h"
#include "Twips.h"

#include <QEvent>
#include <QPainter>

ProfilePicture::ProfilePicture(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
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

void ProfilePicture::paintEvent(QPaintEvent*) {
    if (!m_drawing)
        return;
    const qreal ratio = devicePixelRatioF();
    if (m_painted.isNull() || m_painted.devicePixelRatio() != ratio) {
        m_painted = QImage(size() * ratio, QImage::Format_RGB32);
        m_painted.setDevicePixelRatio(ratio);
        m_painted.fill(palette().color(QPalette::Base));
        QPainter painter(&m_painted);
        const double scale = twips::pixelsPerTwip();
        painter.scale(scale, scale);
        volume::paint(painter, *m_drawing, palette().color(QPalette::Text));
    }
    QPainter(this).drawImage(0, 0, m_painted);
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
