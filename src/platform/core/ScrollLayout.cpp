#include "ScrollLayout.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace scroll {

qint16 scrollMaximum(double overhang, bool extraStep) {
    double steps = overhang / kScrollStepTwips + (extraStep ? 1.0 : 0.0);
    // nearbyint follows the current rounding mode, which is round-half-even by default.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    steps = std::nearbyint(steps);
    std::fesetround(saved);
    steps = std::clamp(steps, double(std::numeric_limits<qint16>::min()),
                       double(std::numeric_limits<qint16>::max()));
    return static_cast<qint16>(steps);
}

std::optional<Layout> placeScrollBars(const LayoutInput& in) {
    const double vw = float(in.verticalBarWidth);
    const double hh = float(in.horizontalBarHeight);
    const double w = in.viewport.width();
    const double h = in.viewport.height();
    if (w < vw || h < hh)
        return std::nullopt;

    Layout out;
    out.horizontalBar = QRectF(0, h - hh, w - vw, hh);
    out.verticalBar = QRectF(w - vw, 0, vw, h);
    out.horizontalMax = scrollMaximum(in.sheet.width() - w + vw, in.extraStep);
    out.verticalMax = scrollMaximum(in.sheet.height() - h + hh, in.extraStep);
    return out;
}

double sheetOffset(int position) { return -kScrollStepTwips * position; }

} // namespace scroll
