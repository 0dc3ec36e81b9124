#include "forming/core/MidUpsetCalc.h"

#include "forming/core/FormingConstants.h"
#include "forms/core/FiniteResult.h"
#include "forms/core/InputValue.h"
#include "platform/core/Numbers.h"

#include <QStringList>
#include <cmath>
#include <numbers>

namespace forming {

namespace {

// Volume of the preform (mm3) for a taper length B: the straight part A at the large diameter
// D = d2 + 2 B tan(phi / 2), and the frustum of length B from D down to d2.
double preformVolume(double B, double A, double d2, double halfAngleTan) {
    const double D = d2 + 2 * B * halfAngleTan;
    return std::numbers::pi * (D * D * A / 4 + B * (D * D + D * d2 + d2 * d2) / 12);
}

// The taper length whose preform holds the blank's volume: the preform's volume grows with B,
// so bisection on [0, h] finds the one root (rule 3 puts it inside the interval). The interval
// shrinks to a fixed fraction of h, so the answer scales with the sizes however small they are.
double taperLength(double volume, double h, double A, double d2, double halfAngleTan) {
    constexpr double kRelativeTolerance = 1e-12;
    double low = 0;
    double high = h;
    while (high - low > kRelativeTolerance * h) {
        const double mid = (low + high) / 2;
        if (mid <= low || mid >= high)
            break;
        if (preformVolume(mid, A, d2, halfAngleTan) < volume)
            low = mid;
        else
            high = mid;
    }
    return (low + high) / 2;
}

} // namespace

// Cone preform of a mid upset, a rule of thumb held in three constants: the cone's small end
// d2 = k_s d lets the wire enter freely, the straight part is A = k_st d, the included angle is
// phi_c; the taper length B follows from volume constancy, pi d^2 h / 4 = pi D^2 A / 4 + frustum.
// The upset ratio h / d and its limits come from the deformation-limits table of the program's
// accuracy and limits pictures; the one-blow limit of 2 1/4 diameters for the finishing blow
// from Carpenter Technology, "Heading Hints".
MidUpsetResult calculateMidUpset(const MidUpsetInput& input) {
    using namespace constants;
    MidUpsetResult r;
    r.constantsUsed = {
        {QStringLiteral("Cone small end / d"), numbers::general(kConeSmall)},
        {QStringLiteral("Cone included angle, degrees"), numbers::general(kConeAngleDeg)},
        {QStringLiteral("Straight length / d"), numbers::general(kConeStraight)},
    };

    const forms::InputValue d = forms::readInput(input.d);
    const forms::InputValue h = forms::readInput(input.h);
    QStringList broken;
    if (!d.isPositive())
        broken << QStringLiteral("d > 0 is required");
    if (!h.isPositive())
        broken << QStringLiteral("h > 0 is required");
    // At h = k_s^2 A the straight part alone holds the blank: no taper is left below that.
    const double straightFactor = kConeSmall * kConeSmall;
    const double A = kConeStraight * d.value;
    const bool taperLeft = d.isPositive() && h.isPositive() && h.value > straightFactor * A;
    if (!taperLeft)
        broken << QStringLiteral("h > %1\u00b7A is required").arg(numbers::general(straightFactor));
    if (!broken.isEmpty())
        r.firstBrokenRule = broken.first();
    if (!d.isPositive())
        return r;

    const double d2 = kConeSmall * d.value;
    r.straight = forms::finite(A);
    r.smallDiameter = forms::finite(d2);
    if (!taperLeft)
        return r;

    const double halfAngleTan = std::tan(kConeAngleDeg / 2 * std::numbers::pi / 180);
    // Solved in units of d, where the blank is 1 across: the shape depends on h / d alone, and
    // the volumes of very small or very large sizes stay far from under- and overflow.
    const double hd = h.value / d.value;
    const double volume = std::numbers::pi * hd / 4;
    const double B = taperLength(volume, hd, kConeStraight, kConeSmall, halfAngleTan) * d.value;
    r.ratio = forms::finite(h.value / d.value);
    r.taper = forms::finite(B);
    r.largeDiameter = forms::finite(d2 + 2 * B * halfAngleTan);
    r.rate = forms::finite((1 - (A + B) / h.value) * 100);
    r.angle = kConeAngleDeg;
    if (r.ratio && (*r.ratio < 2.0 || *r.ratio > 4.5))
        r.limitNote = QStringLiteral("2.0 <= h / d <= 4.5 is required");
    return r;
}

} // namespace forming
