#include "forming/core/Sections.h"

#include "forming/core/FormingConstants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace forming {

namespace {

using std::numbers::pi;

const double kSqrt3 = std::sqrt(3.0);
const double kTan15 = std::tan(pi / 12);
const double kTan30 = 1.0 / kSqrt3;

bool usable(double v) {
    return std::isfinite(v) && v > 0;
}

std::optional<SectionSize> finite(SectionSize s) {
    if (!std::isfinite(s.area) || !std::isfinite(s.perimeter) || s.area <= 0)
        return std::nullopt;
    return s;
}

} // namespace

Section roundHexSquare(int index) {
    switch (index) {
    case 1:
        return Section::Hex;
    case 2:
        return Section::Square;
    default:
        return Section::Round;
    }
}

// Round, hexagon, square and the 12-point bi-hex: every side is tangent to the inscribed circle
// of diameter s, so U = 4 A / s. Bi-hex: the union of two hexagons across flats s turned 30 deg,
// A = 4 sqrt3 r^2 - 12 r^2 tan15 with r = s/2 (= 0.928203 s^2).
std::optional<SectionSize> regularSection(Section section, double s) {
    if (!usable(s))
        return std::nullopt;
    double area = 0;
    switch (section) {
    case Section::Round:
        area = pi * s * s / 4;
        break;
    case Section::Hex:
        area = kSqrt3 / 2 * s * s;
        break;
    case Section::Square:
        area = s * s;
        break;
    case Section::BiHex: {
        const double r = s / 2;
        area = 4 * kSqrt3 * r * r - 12 * r * r * kTan15;
        break;
    }
    case Section::DShape:
    case Section::Torx:
        return std::nullopt;
    }
    return finite({area, 4 * area / s});
}

// Circle of radius R = d/2 less the segment cut off by the flat at c = F - R from the centre:
// theta = acos(c/R), A = pi R^2 - R^2 (theta - sin theta cos theta),
// U = 2 R (pi - theta) + 2 R sin theta (the arc that stays and the flat).
std::optional<SectionSize> dShapeSection(double d, double F) {
    if (!usable(d) || !usable(F) || F > d)
        return std::nullopt;
    const double R = d / 2;
    const double theta = std::acos(std::clamp((F - R) / R, -1.0, 1.0));
    const double sinT = std::sin(theta);
    const double area = pi * R * R - R * R * (theta - sinT * std::cos(theta));
    const double perimeter = 2 * R * (pi - theta) + 2 * R * sinT;
    return finite({area, perimeter});
}

// Hexalobular profile of point-to-point A and across-the-flutes B. A lobe-and-flute model of the
// ISO 10664 nominal sizes gives area / ((pi/4) A B) = 0.928..0.977 and U / (pi A) = 1.015..1.050;
// the constants kTorxArea and kTorxPerimeter sit inside these ranges.
std::optional<SectionSize> torxSection(double A, double B, std::optional<double> area,
                                       std::optional<double> perimeter) {
    if (!usable(A))
        return std::nullopt;
    const double b = usable(B) ? B : constants::kTorxBOverA * A;
    SectionSize s;
    s.area = area && usable(*area) ? *area : constants::kTorxArea * pi / 4 * A * b;
    s.perimeter = perimeter && usable(*perimeter) ? *perimeter : constants::kTorxPerimeter * pi * A;
    return finite(s);
}

// A cheese head of diameter D pushed through a die of profile s is sheared only where it reaches
// beyond the profile. With x = sqrt(D^2 - s^2), the half chord of the head's circle on a flat:
// Round and D-Shape shear the whole profile; Hex 6 min(s/sqrt3, x); Square 4 min(s, x);
// Bi-Hex 12 max(0, min(x, s tan30) - s tan15).
std::optional<double> trimmedLength(Section section, double s, double D, double F) {
    if (!usable(s) || !usable(D) || D <= s)
        return std::nullopt;
    const double x = std::sqrt(D * D - s * s);
    double length = 0;
    switch (section) {
    case Section::Round:
        length = pi * s;
        break;
    case Section::DShape: {
        const std::optional<SectionSize> profile = dShapeSection(s, F);
        if (!profile)
            return std::nullopt;
        length = profile->perimeter;
        break;
    }
    case Section::Hex:
        length = 6 * std::min(s / kSqrt3, x);
        break;
    case Section::Square:
        length = 4 * std::min(s, x);
        break;
    case Section::BiHex:
        length = 12 * std::max(0.0, std::min(x, s * kTan30) - s * kTan15);
        break;
    case Section::Torx:
        return std::nullopt;
    }
    return std::isfinite(length) ? std::optional<double>(length) : std::nullopt;
}

} // namespace forming
