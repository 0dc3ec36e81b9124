#include "reference/core/TaperInsertCalc.h"

#include "forms/core/FiniteResult.h"
#include "forms/core/InputValue.h"

#include <numbers>

namespace reference {

using forms::finite;
using forms::InputValue;
using forms::readInput;

TaperInsertResult calculateTaperInsert(const TaperInsertInput& input) {
    const InputValue d1 = readInput(input.D1);
    const InputValue d2 = readInput(input.D2);
    const InputValue d4 = readInput(input.D4);
    const InputValue length = readInput(input.L);
    const InputValue angle = readInput(input.A);
    const InputValue z = readInput(input.Z);

    const bool d2Holds = d2.isPositive();
    const bool lengthHolds = length.isPositive();
    const bool angleHolds = angle.isValid() && angle.value > 0 && angle.value < 45;
    const bool zHolds = z.isPositive();
    // An interference as large as D2 (typed in the wrong unit) closes the case bore; every
    // result reads D2 or Z, so none is shown while it does.
    const bool boreOpen = d2Holds && zHolds && z.value < d2.value;

    TaperInsertResult r;
    const double tanA = std::tan(angle.value * std::numbers::pi / 180.0);
    if (d2Holds && lengthHolds && angleHolds && boreOpen)
        r.D21 = finite(d2.value + 2 * length.value * tanA);
    if (boreOpen)
        r.D22 = finite(d2.value - z.value);
    if (angleHolds && boreOpen)
        r.H = finite(z.value / (2 * tanA));

    // The rules in the order a click reports them; the last four are design checks: D1 and D4
    // only when typed, the set-off and the interference only when their results are shown.
    const bool frontWallHolds =
        d1.state == InputValue::NotGiven || (d1.isValid() && d2Holds && d2.value > d1.value);
    const bool backWallHolds =
        d4.state == InputValue::NotGiven || (d4.isValid() && r.D21 && *r.D21 < d4.value);
    const bool setOffHolds = !r.H || !lengthHolds || *r.H < length.value;
    // Above 1 % of the insert's diameter the press fit crushes a carbide insert; practice is
    // 0.3 to 0.6 %. Inputs carry single precision, so a Z typed at the limit holds: values
    // that agree to a millionth count as equal.
    const bool interferenceHolds = !r.D22 || z.value * 100 <= d2.value * (1 + 1e-6);
    const std::pair<bool, const char*> rules[] = {
        {d2Holds, "D2 > 0 is required"},
        {lengthHolds, "L > 0 is required"},
        {angleHolds, "0 < A\u00b0 < 45 is required"},
        {zHolds, "Z > 0 is required"},
        {boreOpen, "Z < D2 is required"},
        {frontWallHolds, "D2 > D1 is required"},
        {backWallHolds, "D21 < D4 is required"},
        {setOffHolds, "H < L is required"},
        {interferenceHolds, "Z <= 0.01 x D2 is required"},
    };
    for (const auto& [holds, message] : rules) {
        if (!holds) {
            r.firstBrokenRule = QString::fromUtf8(message);
            break;
        }
    }
    return r;
}

} // namespace reference
