#pragma once

#include "printing/core/DrawingTarget.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QSizeF>
#include <optional>

class QPainter;

namespace printing {

// A drawing target over a painter that is active on any device: a page image, a printer or a
// PDF. One pixel is 15 twips on every device (1/96 inch): on a 96-dpi image that is one device
// pixel, on a 1200-dpi PDF 12.5. Fonts come out at their true size on paper, and texts are
// placed with the same metrics as on a recording, so preview and paper agree.
//
// The painter's state is saved on construction and restored on destruction. ScaleWidth and
// ScaleHeight are the device's page size.
class PainterTarget : public DrawingTarget {
public:
    explicit PainterTarget(QPainter& painter,
                           std::shared_ptr<TextMetrics> metrics = TextMetrics::standard());
    ~PainterTarget() override;

    QPainter& painter() { return m_painter; }

protected:
    QSizeF pageSizeTwips() const override { return m_pageTwips; }
    void paintLine(const LineOp& op) override;
    void paintBox(const BoxOp& op) override;
    void paintText(const TextOp& op) override;
    void paintPrint(const PrintOp& op) override;
    void paintPicture(const PictureOp& op) override;

private:
    void useFont(const StdFont& font);
    void clipTo(const QRectF& rect);
    void unclip();
    void drawLines(const QStringList& lines, const StdFont& font, double left, double right,
                   double top, int flags);

    QPainter& m_painter;
    QSizeF m_pageTwips;
    double m_fontScale = 1.0; // corrects Qt's point-to-pixel step for the device's resolution
    std::optional<StdFont> m_fontInUse;
    std::optional<QPainterPath> m_baseClip; // the caller's clip, kept after every text
};

// A white page image of the given size in twips at 96 dpi: one pixel per 15 twips.
QImage makePageImage(QSizeF sizeTwips);

} // namespace printing
