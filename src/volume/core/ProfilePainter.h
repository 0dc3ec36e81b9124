#pragma once

#include "volume/core/ProfileDrawing.h"

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

namespace volume {

// Paints the primitives of a profile in twips: the caller sets the painter's transform from
// twips to its device (1 / 15 for a 96-dpi screen, the page's resolution for a printer).
// Lines and arcs use a cosmetic pen `penWidth` device pixels wide in `foreground`: solid,
// dashed for cavities, dash-dot for the axis. Nothing is filled.
void paint(QPainter& painter, const ProfileDrawing& drawing, const QColor& foreground = Qt::black,
           qreal penWidth = 1);

// Fills `image` with `background` and paints the profile on it, `pixelsPerTwip` to the twip (in
// the image's device-independent pixels). Without a drawing the image holds the background only.
void paintProfile(QImage& image, const ProfileDrawing* drawing, double pixelsPerTwip,
                  const QColor& background, const QColor& foreground);

// The profile as a picture of `pixels`, `pixelsPerTwip` to the twip, on `background`. Without a
// drawing the picture holds the background only.
QImage renderProfile(const ProfileDrawing* drawing, QSize pixels, double pixelsPerTwip,
                     const QColor& background, const QColor& foreground);

} // namespace volume
