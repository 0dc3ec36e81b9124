#pragma once

#include <QColor>

class ReportList;

// Gives a list a background of colour bands: a tile of the first colour over the band height
// chosen by the list's tag, and the second colour for the rest of ten band heights, repeated
// down the list. A list without rows keeps its background. `mainBandRows` is the height in
// rows of the band of the list tagged "lvCompositionmain" in the calling window.
void PaintListBands(ReportList* list, const QColor& first, const QColor& second, int mainBandRows);

// The colours the material windows give their bands.
namespace bandColours {
inline const QColor kLightYellow{255, 255, 192};
inline const QColor kAquaGreen{0, 255, 192};
inline const QColor kWhite{255, 255, 255};
} // namespace bandColours
