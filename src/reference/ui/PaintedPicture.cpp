#include "reference/ui/PaintedPicture.h"

#include <QPainter>

PaintedPicture::PaintedPicture(Painter painter, QWidget* parent)
    : QWidget(parent), m_painter(std::move(painter)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintedPicture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (m_painted.isNull() || m_painted.devicePixelRatio() != ratio) {
        m_painted = QImage(size() * ratio, QImage::Format_RGB32);
        m_painted.setDevicePixelRatio(ratio);
        // Text in points measures as it would on the screen.
        m_painted.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        m_painted.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        QPainter p(&m_painted);
        p.fillRect(rect(), Qt::white);
        const double scale = logicalDpiX() / 96.0;
        p.scale(scale, scale);
        if (m_painter)
            m_painter(p);
    }
    QPainter(this).drawImage(0, 0, m_painted);
}

void PaintedPicture::resizeEvent(QResizeEvent* event) {
    m_painted = QImage();
    QWidget::resizeEvent(event);
}
