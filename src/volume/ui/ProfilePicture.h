#pragma once

#include "ProfileDrawing.h"

#include <QImage>
#include <QWidget>
#include <optional>

// The picture `pbProduct`: shows the last profile drawn into it, 1 pixel to 15 twips on a
// 96-dpi screen, until it is cleared or drawn again.
class ProfilePicture : public QWidget {
    Q_OBJECT
public:
    explicit ProfilePicture(QWidget* parent = nullptr);

    void setDrawing(volume::ProfileDrawing drawing);
    void clear();
    const std::optional<volume::ProfileDrawing>& drawing() const { return m_drawing; }

    // What the picture shows, at its size in pixels, on its background.
    QImage picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The drawing at the widget's size and the screen's resolution, on the background.
    QImage paintedDrawing() const;

    // The drawing is painted once into a picture at the screen's resolution; the picture is
    // drawn again whenever the drawing, the size or the colours change.
    QImage m_painted;
    std::optional<volume::ProfileDrawing> m_drawing;
};
