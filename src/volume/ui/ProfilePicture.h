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

private:
    std::optional<volume::ProfileDrawing> m_drawing;
};
