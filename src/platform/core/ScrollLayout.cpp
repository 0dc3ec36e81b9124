#include "platform/core/ScrollLayout.h"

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
    const double top = in.rules.topInset;
    if (!in.rules.clampSizes && (w < vw || h < hh + top))
        return std::nullopt;
    const auto size = [&in](double length) {
        return in.rules.clampSizes ? std::max(0.0, length) : length;
    };

    Layout out;
    out.horizontalBar = QRectF(0, h - hh, size(w - vw), hh);
    out.verticalBar = QRectF(w - vw, top, vw, size(h - top));
    // The overhangs are single-precision sums, as the bars' owners always kept them.
    double overX = float(in.sheet.width() - w + vw);
    double overY = float(in.sheet.height() - h + top + hh);
    if (in.rules.absoluteMaxima) {
        overX = std::abs(overX);
        overY = std::abs(overY);
    }
    out.horizontalMax = scrollMaximum(overX, in.extraStep);
    out.verticalMax = scrollMaximum(overY, in.extraStep);
    return out;
}

double sheetOffset(int position) {
    return -kScrollStepTwips * position;
}

} // namespace scroll
