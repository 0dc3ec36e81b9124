#include "forming/core/PiercingCalc.h"

#include "forming/core/FormingConstants.h"
#include "forming/core/Shearing.h"
#include "forms/core/FiniteResult.h"
#include "forms/core/InputValue.h"

#include <QStringList>
#include <numbers>

namespace forming {

// A pin of diameter d shears the web of thickness t along its circumference:
// F = pi d t tauB (N), with tauB = ef Rm (TU Delft shear note; Wikipedia "Punching").
// Pin pressure: the compressive stress in the pin, F / (pi d^2 / 4) = 4 t tauB / d (N/mm2).
// Energy: the punch works over the penetration x_s t, W = x_s F t / 1000 (J).
// Load in tonnes-force (N / 9806.65).
PiercingResult calculatePiercing(const PiercingInput& input) {
    PiercingResult r;
    r.constantsUsed.append(shearing::penetrationConstant());

    // Rules, in the order a click reports them.
    QStringList broken;
    const forms::InputValue d = forms::readInput(input.d);
    if (!d.isPositive())
        broken << QStringLiteral("d > 0 is required");
    const forms::InputValue t = forms::readInput(input.t);
    if (!t.isPositive())
        broken << QStringLiteral("t > 0 is required");
    // D is optional: not given, the rule is skipped; given (also as "." or "0"), it must hold.
    const forms::InputValue D = forms::readInput(input.D);
    const bool outerHolds = D.state == forms::InputValue::NotGiven ||
                            (d.isPositive() && D.isValid() && d.value < D.value);
    if (!outerHolds)
        broken << QStringLiteral("d < D is required");
    const std::optional<double> tauB = shearing::shearStrength(input.material, broken);

    if (!broken.isEmpty()) {
        // Every result reads d, t and the material, and rule 3 names d: any broken rule
        // blocks all three.
        r.firstBrokenRule = broken.first();
        return r;
    }

    const double forceN = std::numbers::pi * d.value * t.value * *tauB;
    r.pinPressure = forms::finite(4 * t.value * *tauB / d.value);
    r.load = forms::finite(forceN / constants::kNewtonPerTonne);
    r.energy = forms::finite(shearing::energy(forceN, t.value));
    return r;
}

} // namespace forming
