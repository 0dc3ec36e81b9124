#include "forming/core/SquareUpCalc.h"

#include "forming/core/FlowStress.h"
#include "forming/core/FormingConstants.h"
#include "forming/core/Sections.h"
#include "forms/core/FiniteResult.h"
#include "forms/core/InputValue.h"
#include "platform/core/Numbers.h"

#include <QStringList>
#include <cmath>

namespace forming {

namespace {

Section sectionOf(int index) {
    return index == 1 ? Section::Hex : Section::Round;
}

} // namespace

// Squaring-up of a cut blank in a closed die: the blank (area Ab) fills the die (area Ad) by
// volume constancy, so its height falls from h to H = h Ab / Ad with the strain
// phi = ln(Ad / Ab). The die holds the blank on all sides: the punch pressure is the flow
// stress at the end of the stroke times the constraint coefficient C, p = C kf(phi), and the
// energy is the integral of the load over the travel, C (Ab h) kfm(phi) phi.
// Flow curve after Hollomon (Groover, "Fundamentals of Modern Manufacturing").
// Units: mm, N/mm2; load in tonnes-force (N / 9806.65); energy in J (N * mm / 1000).
SquareUpResult calculateSquareUp(const SquareUpInput& input) {
    using namespace constants;
    SquareUpResult r;
    r.constantsUsed.append({QStringLiteral("Yield strain"), numbers::general(kYieldStrain)});

    // Rules, in the order a click reports them. A relation holds only when the inputs it names
    // are given, valid and pass their own rules.
    QStringList broken;
    const forms::InputValue d = forms::readInput(input.d);
    const forms::InputValue D = forms::readInput(input.D);
    const forms::InputValue h = forms::readInput(input.h);
    const forms::InputValue C = forms::readInput(input.C);
    if (!d.isPositive())
        broken << QStringLiteral("d > 0 is required");
    if (!D.isPositive())
        broken << QStringLiteral("D > 0 is required");
    if (!h.isPositive())
        broken << QStringLiteral("h > 0 is required");
    if (!C.isPositive())
        broken << QStringLiteral("C > 0 is required");

    const std::optional<SectionSize> blank =
        d.isPositive() ? regularSection(sectionOf(input.blankType), d.value) : std::nullopt;
    const std::optional<SectionSize> die =
        D.isPositive() ? regularSection(sectionOf(input.dieSection), D.value) : std::nullopt;
    const bool fits = blank && die && die->area >= blank->area;
    if (!fits)
        broken << QStringLiteral("Area(D) >= Area(d) is required");
    const bool material = input.material && hasFlowCurve(*input.material);
    if (!material)
        broken << flowCurveRule();
    if (!broken.isEmpty())
        r.firstBrokenRule = broken.first();
    if (!fits)
        return r;

    // Both sections are there.
    const double Ab = blank.value_or(SectionSize{}).area;
    const double Ad = die.value_or(SectionSize{}).area;
    const double phi = std::log(Ad / Ab);
    if (h.isPositive())
        r.punchTravel = forms::finite(h.value - h.value * Ab / Ad); // h - H
    if (!material || !C.isPositive())
        return r;

    const MaterialValues& m = *input.material;
    const double pressure = C.value * flowStress(m.k, m.n, phi);
    r.pressure = forms::finite(pressure);
    r.load = forms::finite(pressure * Ad / kNewtonPerTonne);
    if (h.isPositive())
        r.energy =
            forms::finite(C.value * Ab * h.value * meanFlowStress(m.k, m.n, phi) * phi / 1000);
    return r;
}

} // namespace forming
