#include "ProfilePicture.h"

#include "ProfilePainter.h"
#include "Twips.h"

#include <QPainter>

ProfilePicture::ProfilePicture(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
}

void ProfilePicture::setDrawing(volume::ProfileDrawing drawing) {
    m_drawing = std::move(drawing);
    update();
}

void ProfilePicture::clear() {
    m_drawing.reset();
    update();
}

QImage ProfilePicture::picture() const {
    return volume::renderProfile(m_drawing ? &*m_drawing : nullptr, size(), twips::pixelsPerTwip(),
                                 palette().color(QPalette::Base), palette().color(QPalette::Text));
}

void ProfilePicture::paintEvent(QPaintEvent*) {
    if (!m_drawing)
        return;
    QPainter painter(this);
    const double scale = twips::pixelsPerTwip();
    painter.scale(scale, scale);
    volume::paint(painter, *m_drawing, palette().color(QPalette::Text));
}
