#pragma once

#include <optional>

namespace forming {

// Cross-sections of forming: s is the diameter (round) or the width across flats, in mm.
enum class Section { Round, Hex, Square, BiHex, DShape, Torx };

struct SectionSize {
    double area = 0;      // mm2
    double perimeter = 0; // mm
};

// The section chosen in an option group that offers Round (0), Hex (1) and Square (2), in that
// order; any other index counts as Round.
Section roundHexSquare(int index);

// Round, Hex, Square, Bi-Hex (12-point: two hexagons across flats s, 30 deg apart).
// nullopt for s <= 0, a non-finite s, or D-Shape/Torx (use their own functions).
std::optional<SectionSize> regularSection(Section section, double s);

// D-Shape: a circle of diameter d with one flat at distance F from the opposite side,
// 0 < F <= d (F = d is the full circle). nullopt outside that domain.
std::optional<SectionSize> dShapeSection(double d, double F);

// Torx of point-to-point A and across-the-flutes B (B <= 0: TORX_B_OVER_A * A); a stored area
// or perimeter (> 0) wins over the approximations k_A*(pi/4)*A*B and k_U*pi*A.
// nullopt when A <= 0.
std::optional<SectionSize> torxSection(double A, double B, std::optional<double> area = {},
                                       std::optional<double> perimeter = {});

// Trimmed (sheared) length of a cheese head of diameter D pushed through a die of profile s
// (for D-Shape, the flat F as above). nullopt when D <= s or the section does not apply;
// 0 when nothing is sheared (Bi-Hex with D <= s / cos 15 deg).
std::optional<double> trimmedLength(Section section, double s, double D, double F = 0);

} // namespace forming
