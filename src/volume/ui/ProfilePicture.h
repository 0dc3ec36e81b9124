#pragma once

#include "volume/core/ProfileDrawing.h"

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
    // The drawing at the widget's size and the screen's resolution, on the background; painted
    // into the picture given when that has the right size, which saves allocating one.
    QImage paintedDrawing(QImage painted = QImage()) const;

    // The drawing is painted once into a picture at the screen's resolution; the picture is
    // drawn again whenever the drawing, the size or the colours change. The picture shown before
    // is kept to paint the next one into.
    QImage m_painted;
    QImage m_spare;
    std::optional<volume::ProfileDrawing> m_drawing;
};
