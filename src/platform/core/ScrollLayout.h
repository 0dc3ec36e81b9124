#pragma once

#include <QRectF>
#include <QSizeF>
#include <QtGlobal>
#include <optional>

// Layout of the two scroll bars that move a fixed-size sheet inside a smaller viewport.
// All lengths are in twips; one scroll position moves the sheet by kScrollStepTwips.
namespace scroll {

inline constexpr double kScrollStepTwips = 120.0;

// What the owner of a pair of bars fixes once about their layout.
struct LayoutRules {
    double topInset = 0.0;       // the vertical bar starts below a strip this high (a tab strip)
    bool clampSizes = false;     // a viewport smaller than the bars still gets a layout, sizes >= 0
    bool absoluteMaxima = false; // ranges that only run upwards: the maxima are made positive
};

struct LayoutInput {
    QSizeF viewport;         // inner size of the area that shows the sheet
    QSizeF sheet;            // size of the sheet that scrolls
    double verticalBarWidth; // thickness of the vertical bar
    double horizontalBarHeight;
    bool extraStep = false; // the print preview adds one position to each range
    LayoutRules rules{};
};

struct Layout {
    QRectF horizontalBar;     // along the bottom, stopping where the vertical bar begins
    QRectF verticalBar;       // along the right edge, from topInset to the bottom
    qint16 horizontalMax = 0; // may be negative when the viewport is larger than the sheet
    qint16 verticalMax = 0;
};

// round(overhang / 120 [+ 1]), a half going to the even neighbour, clamped to 16 bits.
qint16 scrollMaximum(double overhang, bool extraStep);

// No layout when the viewport is thinner or lower than a bar (a minimised window) and the
// input does not ask for clamped sizes: the caller then leaves its bars and sheet where they are.
std::optional<Layout> placeScrollBars(const LayoutInput& in);

// Offset of the sheet's edge for a bar position: -120 twips per position.
double sheetOffset(int position);

} // namespace scroll
