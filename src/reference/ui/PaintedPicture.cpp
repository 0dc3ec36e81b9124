#include "PaintedPicture.h"

#include <QPainter>

PaintedPicture::PaintedPicture(Painter painter, QWidget* parent)
    : QWidget(parent), m_painter(std::move(painter)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintedPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const double scale = logicalDpiX() / 96.0;
    p.scale(scale, scale);
    if (m_painter)
        m_painter(p);
}
