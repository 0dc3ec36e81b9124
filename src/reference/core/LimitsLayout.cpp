#include "reference/core/LimitsLayout.h"

namespace limitsLayout {

TabGeometry geometry(Tab tab) {
    switch (tab) {
    case Tab::Accuracy:
        return {QRectF(15, 615, 15120, 8580), QRectF(0, 0, 9075, 16700), false};
    case Tab::Deformation:
        return {QRectF(15, 555, 14985, 10155), QRectF(-15, -15, 14715, 27000), true};
    }
    return {};
}

scroll::LayoutInput scrollInput(Tab tab, QSizeF inner, double verticalBarWidth,
                                double horizontalBarHeight) {
    const TabGeometry g = geometry(tab);
    scroll::LayoutInput in{inner, g.picture.size(), verticalBarWidth, horizontalBarHeight, false};
    in.rules.topInset = kTabStripTwips;
    in.rules.clampSizes = true;
    in.rules.absoluteMaxima = g.absoluteMaxima;
    return in;
}

} // namespace limitsLayout
