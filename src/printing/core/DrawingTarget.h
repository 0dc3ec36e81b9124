#pragma once

#include "printing/core/DrawOps.h"
#include "printing/core/StdFont.h"
#include "printing/core/StdPicture.h"
#include "printing/core/TextMetrics.h"
#include "printing/core/Units.h"

#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

namespace printing {

// A surface that tables and reports draw on, with the state of a picture box: a font, a scale
// mode, a current point, a fill style and a line width. Positions and sizes are in the current
// scale mode (twips when created); the boxes and texts of DrawText are in pixels of 15 twips.
//
// Implementations only paint the resolved operations; all state lives here. A value that is not
// finite is refused with error 6 (overflow), a scale mode, fill style or line width that does not
// exist with error 380, a missing font or picture with error 91.
class DrawingTarget {
public:
    explicit DrawingTarget(std::shared_ptr<TextMetrics> metrics = TextMetrics::standard());
    virtual ~DrawingTarget();
    DrawingTarget(const DrawingTarget&) = delete;
    DrawingTarget& operator=(const DrawingTarget&) = delete;

    // The font object in use. Setting keeps the reference: a later change to the object is seen.
    FontRef Font() const { return m_font; }
    void setFont(FontRef font);

    // Size of a text in the current font, in the current scale. Every line counts in the height
    // (an empty text is one line); the width is that of the longest line.
    double TextHeight(const QString& text) const;
    double TextWidth(const QString& text) const;

    // 1 twips, 2 points, 3 pixels, 4 characters, 5 inches, 6 mm, 7 cm, 8 HIMETRIC.
    int ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int mode);
    // Converts a width or a height between scale modes (error 5 for an unknown mode).
    double ScaleX(double value, int fromScale, int toScale) const;
    double ScaleY(double value, int fromScale, int toScale) const;
    // The page's inner size in the current scale.
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX() const;
    void setCurrentX(double x);
    double CurrentY() const;
    void setCurrentY(double y);

    // 0 solid, 1 transparent (the default), 2 to 7 hatches.
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style);
    // Line width in pixels, 1 to 32767.
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels);

    // A line, or with `box` the outline of a box (filled by FillStyle), from (x1, y1) to (x2, y2)
    // inclusive. The current point moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, bool box = false);

    // Draws a text into a rectangle in pixels, in the current font: left, centred or right,
    // broken into lines only at its own line breaks, clipped to the rectangle unless DT_NOCLIP.
    // Returns the text's height in pixels; with DT_CALCRECT it only measures.
    int DrawText(const TextRect& rect, const QString& text, int flags);

    // Prints a text with its top-left corner at the current point; then the current point goes
    // to the left edge (0) of the line below the text.
    void Print(const QString& text);

    // Draws the top-left part (sourceWidth x sourceHeight, current scale) of a picture at its own
    // size at (x, y); without them the whole picture. An empty part draws nothing.
    void PaintPicture(const PictureRef& picture, double x, double y,
                      std::optional<double> sourceWidth = std::nullopt,
                      std::optional<double> sourceHeight = std::nullopt);

    // Draws an operation that is already resolved (as a recording replays it).
    void paint(const DrawOp& op);

    const TextMetrics& metrics() const { return *m_metrics; }
    const std::shared_ptr<TextMetrics>& metricsSource() const { return m_metrics; }

protected:
    // The page's inner size in twips.
    virtual QSizeF pageSizeTwips() const = 0;

    virtual void paintLine(const LineOp& op) = 0;
    virtual void paintBox(const BoxOp& op) = 0;
    virtual void paintText(const TextOp& op) = 0;
    virtual void paintPrint(const PrintOp& op) = 0;
    virtual void paintPicture(const PictureOp& op) = 0;

private:
    double toTwips(double value, int scaleMode, bool vertical) const;
    double fromTwips(double twips, int scaleMode, bool vertical) const;

    std::shared_ptr<TextMetrics> m_metrics;
    FontRef m_font;
    int m_scaleMode = scale::Twips;
    double m_x = 0; // twips
    double m_y = 0; // twips
    int m_fillStyle = fill::Transparent;
    int m_drawWidth = 1;
};

} // namespace printing
