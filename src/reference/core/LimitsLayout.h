#pragma once

#include "platform/core/ScrollLayout.h"

#include <QRectF>
#include <QSizeF>

// The layout of the accuracy-and-limits window in twips: a tab control with a 550-twip tab
// strip, one viewport per tab with a picture inside, and a pair of scroll bars per tab along
// the right and bottom edges of the window's inner area.
namespace limitsLayout {

enum class Tab { Accuracy = 0, Deformation = 1 };

inline constexpr double kTabStripTwips = 550.0;
inline constexpr QSizeF kClientTwips(15240, 11010); // laid-out inner size of the window
inline constexpr QRectF kTabControlTwips(0, 0, 15315, 10995);

struct TabGeometry {
    QRectF viewport; // within the tab control
    QRectF picture;  // within the viewport, where it starts
    // The standard bars keep a negative maximum (picture smaller than the window); the other
    // pair takes the absolute value and always runs upwards.
    bool absoluteMaxima;
};

TabGeometry geometry(Tab tab);

// The input of the shared scroll-bar layout for a tab: the window's inner size, the system's
// bar sizes (twips), the picture's size, the tab strip above the vertical bar. Sizes clamp at
// 0 when the window is smaller than the bars.
scroll::LayoutInput scrollInput(Tab tab, QSizeF inner, double verticalBarWidth,
                                double horizontalBarHeight);

} // namespace limitsLayout
