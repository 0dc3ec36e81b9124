#pragma once

#include <QSizeF>
#include <optional>

namespace printing {

// Scale modes of a drawing target, by the numbers callers know.
namespace scale {
constexpr int Twips = 1;
constexpr int Points = 2;
constexpr int Pixels = 3;
constexpr int Characters = 4;
constexpr int Inches = 5;
constexpr int Millimeters = 6;
constexpr int Centimeters = 7;
constexpr int Himetric = 8;
} // namespace scale

namespace units {

// One pixel is 15 twips on every target, so that a page laid out for the screen prints alike.
constexpr double kTwipsPerPixel = 15.0;
constexpr double kTwipsPerHimetric = 1440.0 / 2540.0;

inline double twipsToHimetric(double t) {
    return t / kTwipsPerHimetric;
}
inline double himetricToTwips(double h) {
    return h * kTwipsPerHimetric;
}

// Twips per unit of a scale mode, across (x) or down (y); nullopt for an unknown mode.
std::optional<double> twipsPerUnit(int scaleMode, bool vertical);

} // namespace units

// An A4 sheet in landscape (297 x 210 mm), in twips.
inline QSizeF a4LandscapeTwips() {
    return QSizeF(16840, 11907);
}

} // namespace printing
