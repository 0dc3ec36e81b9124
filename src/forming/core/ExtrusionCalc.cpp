#include "forming/core/ExtrusionCalc.h"

#include "forming/core/FlowStress.h"
#include "forming/core/FormingConstants.h"
#include "forming/core/Sections.h"
#include "forms/core/FiniteResult.h"
#include "forms/core/InputValue.h"
#include "platform/core/Numbers.h"

#include <cmath>

namespace forming {

namespace {

enum class Process { OpenForward, TrappedForward, BackwardCup, ForwardCup };

std::optional<Process> processOf(const QString& code) {
    if (code == QLatin1String("oe"))
        return Process::OpenForward;
    if (code == QLatin1String("te"))
        return Process::TrappedForward;
    if (code == QLatin1String("be"))
        return Process::BackwardCup;
    if (code == QLatin1String("fe"))
        return Process::ForwardCup;
    return std::nullopt;
}

// The extruded section (forward) or the pin's section (cups). Open extrusion offers only
// Round, Hex and Square: a stored Bi-Hex or Torx counts as Round there.
Section extrudedSection(int index, Process process) {
    if (process != Process::OpenForward) {
        if (index == 3)
            return Section::BiHex;
        if (index == 4)
            return Section::Torx;
    }
    return roundHexSquare(index);
}

void addConstant(ExtrusionResult& r, const QString& name, double value) {
    r.constantsUsed.append({name, numbers::general(value)});
}

void listConstants(ExtrusionResult& r, Process process, Section section,
                   const std::optional<TorxSize>& torx) {
    using namespace constants;
    addConstant(r, QStringLiteral("Johnson's a"), kJohnsonA);
    addConstant(r, QStringLiteral("Johnson's b"), kJohnsonB);
    addConstant(r, QStringLiteral("Yield strain"), kYieldStrain);
    addConstant(r, QStringLiteral("Shape ratio limit"), kShapeRatioMax);
    if (process == Process::TrappedForward || process == Process::ForwardCup)
        addConstant(r, QStringLiteral("Container friction coefficient"), kFriction);
    if (process == Process::BackwardCup || process == Process::ForwardCup)
        addConstant(r, QStringLiteral("Indentation factor"), kIndentation);
    addConstant(r, QStringLiteral("Mean load over the stroke"), kMeanLoadExtrusion);
    if (section == Section::Torx) {
        if (!torx || !torx->area)
            addConstant(r, QStringLiteral("Torx area factor"), kTorxArea);
        if (!torx || !torx->perim)
            addConstant(r, QStringLiteral("Torx perimeter factor"), kTorxPerimeter);
        if (torx && torx->a > 0 && !(torx->b > 0))
            addConstant(r, QStringLiteral("Torx B / A"), kTorxBOverA);
    }
}

// The note of the deformation limits, shown after the results on a click.
QString limitNote(Process process, double reductionRatio, Section section, double D, double d) {
    switch (process) {
    case Process::OpenForward:
        return reductionRatio > 35 ? QStringLiteral("% <= 35 is required") : QString();
    case Process::TrappedForward:
        return reductionRatio > 75 ? QStringLiteral("% <= 75 is required") : QString();
    case Process::BackwardCup:
    case Process::ForwardCup:
        if (section != Section::Torx && (d < 0.5 * D || d > 0.85 * D))
            return QStringLiteral("0.5 x D <= d <= 0.85 x D is required");
        return {};
    }
    return {};
}

} // namespace

// Extrusion loads after Groover, "Fundamentals of Modern Manufacturing" (bulk deformation,
// extrusion): strain phi = ln(A0/A1), Johnson's extrusion strain eps_x = a + b phi, ram pressure
// p = Kx * kfm * eps_x with the shape factor Kx. Cups take the wall A0 - Ap as the extruded
// section; the pin pressure is floored at the flat-punch indentation pressure 3 kf (Tabor,
// "The Hardness of Metals"). Trapped and forward-cup extrusion add Coulomb container friction
// over the swept length h: f_c = 1 + mu U0 h / A0.
// Units: mm, N/mm2; load in tonnes-force (N / 9806.65); energy in J (N * mm / 1000).
ExtrusionResult calculateExtrusion(const ExtrusionInput& input) {
    using namespace constants;
    ExtrusionResult r;
    const std::optional<Process> process = processOf(input.code);
    if (!process)
        return r;

    const Section blank = roundHexSquare(input.blankType);
    const Section section = extrudedSection(input.sectionType, *process);
    listConstants(r, *process, section, input.torx);

    // Rules, in the order a click reports them. Each holds only when the inputs it names are
    // given, valid and pass their own rules.
    QStringList broken;
    const forms::InputValue D = forms::readInput(input.D);
    const bool rule1 = D.isPositive();
    if (!rule1)
        broken << QStringLiteral("D > 0 is required");

    forms::InputValue d; // read only for a section with a diameter or width across flats
    bool rule2 = false;
    std::optional<SectionSize> inner;
    if (section == Section::Torx) {
        if (input.torx)
            inner = torxSection(input.torx->a, input.torx->b, input.torx->area, input.torx->perim);
        rule2 = inner.has_value();
        if (!rule2)
            broken << QStringLiteral("Torx size with dimensions is required");
    } else {
        d = forms::readInput(input.d);
        if (d.isPositive())
            inner = regularSection(section, d.value);
        rule2 = inner.has_value();
        if (!rule2)
            broken << QStringLiteral("d > 0 is required");
    }

    const std::optional<SectionSize> outer =
        rule1 ? regularSection(blank, D.value) : std::optional<SectionSize>();
    const bool rule3 = rule1 && rule2 && outer && inner->area < outer->area;
    if (!rule3)
        broken << QStringLiteral("Area(d) < Area(D) is required");

    const bool rule4 = input.material && hasFlowCurve(*input.material);
    if (!rule4)
        broken << flowCurveRule();

    const forms::InputValue h = forms::readInput(input.h);
    const bool rule5 = h.isPositive();
    if (!rule5)
        broken << QStringLiteral("h > 0 is required");

    if (!broken.isEmpty())
        r.firstBrokenRule = broken.first();
    if (!rule3)
        return r;

    // Geometry (rules 1-3): both sections are there.
    const SectionSize outerSize = outer.value_or(SectionSize{});
    const SectionSize innerSize = inner.value_or(SectionSize{});
    const double A0 = outerSize.area;
    const double U0 = outerSize.perimeter;
    const bool forward = *process == Process::OpenForward || *process == Process::TrappedForward;
    double phi = 0;
    double shape = 1;
    if (forward) {
        const double A1 = innerSize.area;
        r.reductionRatio = forms::finite((1 - A1 / A0) * 100);
        phi = std::log(A0 / A1);
        shape = section == Section::Round ? 1.0 : shapeFactor(A1, innerSize.perimeter);
    } else {
        // Cups: the wall between container (A0) and pin (Ap) is the extruded section, with the
        // perimeters of both (Groover's treatment of a cup wall).
        const double Ap = innerSize.area;
        const double Aw = A0 - Ap;
        r.reductionRatio = forms::finite(Ap / A0 * 100);
        phi = std::log(A0 / Aw);
        shape = shapeFactor(Aw, U0 + innerSize.perimeter);
    }
    r.strain = forms::finite(phi);
    if (r.reductionRatio)
        r.limitNote = limitNote(*process, *r.reductionRatio, section, D.value, d.value);
    if (!r.strain || !rule4)
        return r;

    // Flow stress (rule 4).
    const MaterialValues& m = *input.material;
    const double kfm = meanFlowStress(m.k, m.n, phi);
    const double kf = flowStress(m.k, m.n, phi);
    r.yieldStress = forms::finite(kfm);
    const double johnson = shape * kfm * (kJohnsonA + kJohnsonB * phi);
    const double containerFriction = 1 + kFriction * U0 * h.value / A0; // read only with rule 5

    std::optional<double> forceN; // peak press force, N
    switch (*process) {
    case Process::OpenForward:
        r.punchPressure = forms::finite(johnson);
        forceN = forms::finite(johnson * A0);
        break;
    case Process::TrappedForward:
        if (rule5) {
            r.punchPressure = forms::finite(johnson * containerFriction);
            forceN = forms::finite(johnson * containerFriction * A0);
        }
        break;
    case Process::BackwardCup: {
        const double pin = std::max(johnson, kIndentation * kf);
        r.pinPressure = forms::finite(pin);
        forceN = forms::finite(pin * inner->area);
        break;
    }
    case Process::ForwardCup:
        r.pinPressure = forms::finite(std::max(johnson, kIndentation * kf));
        if (rule5) {
            // The punch of section A0 drives the blank; the pin's load goes into the die.
            r.punchPressure = forms::finite(johnson * containerFriction);
            forceN = forms::finite(johnson * containerFriction * A0);
        }
        break;
    }
    if (!forceN)
        return r;
    r.load = forms::finite(*forceN / kNewtonPerTonne);
    if (rule5)
        r.energy = forms::finite(kMeanLoadExtrusion * *forceN * h.value / 1000);
    return r;
}

} // namespace forming
