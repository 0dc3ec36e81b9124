#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

// A picture box that shows a picture painted by a function in 96-dpi pixels, scaled to the
// screen's logical dpi. The function paints once into an image of the box, which every paint
// then shows; it paints again when the box's size or resolution changes.
class PaintedPicture : public QWidget {
public:
    using Painter = std::function<void(QPainter&)>;
    PaintedPicture(Painter painter, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Painter m_painter;
    QImage m_painted;
};
