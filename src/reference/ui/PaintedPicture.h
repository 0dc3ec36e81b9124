#pragma once

#include <QWidget>
#include <functional>

class QPainter;

// A picture box that shows a picture painted by a function in 96-dpi pixels, scaled to the
// screen's logical dpi.
class PaintedPicture : public QWidget {
public:
    using Painter = std::function<void(QPainter&)>;
    PaintedPicture(Painter painter, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_painter;
};
