#include "printing/core/Units.h"

namespace printing::units {

std::optional<double> twipsPerUnit(int scaleMode, bool vertical) {
    switch (scaleMode) {
    case scale::Twips:
        return 1.0;
    case scale::Points:
        return 20.0;
    case scale::Pixels:
        return kTwipsPerPixel;
    case scale::Characters:
        return vertical ? 240.0 : 120.0;
    case scale::Inches:
        return 1440.0;
    case scale::Millimeters:
        return 1440.0 / 25.4;
    case scale::Centimeters:
        return 1440.0 / 2.54;
    case scale::Himetric:
        return kTwipsPerHimetric;
    default:
        return std::nullopt;
    }
}

} // namespace printing::units
