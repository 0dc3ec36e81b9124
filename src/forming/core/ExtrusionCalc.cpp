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

// The inputs once their rules are checked: each part is there only when the rules that read
// it hold.
struct CheckedExtrusion {
    Process process = Process::OpenForward;
    Section section = Section::Round;
    // Rules 1 to 3: the blank's (outer) and the extruded or pin (inner) section, the inner one
    // the smaller; D and d as typed (d is 0 for a Torx section).
    struct Geometry {
        SectionSize outer, inner;
        double D = 0, d = 0;
    };
    std::optional<Geometry> geometry;
    std::optional<MaterialValues> material; // rule 4: with its flow curve
    std::optional<double> h;                // rule 5: the punch movement, mm
};

struct ExtrusionChecks {
    QString firstBrokenRule; // empty when all rules hold
    CheckedExtrusion checked;
};

// The rules, in the order a click reports them. Each holds only when the inputs it names are
// given, valid and pass their own rules.
ExtrusionChecks checkExtrusion(const ExtrusionInput& input, Process process) {
    ExtrusionChecks result;
    CheckedExtrusion& c = result.checked;
    c.process = process;
    c.section = extrudedSection(input.sectionType, process);
    const auto rule = [&result](bool holds, const QString& message) {
        if (!holds && result.firstBrokenRule.isEmpty())
            result.firstBrokenRule = message;
        return holds;
    };

    const forms::InputValue D = forms::readInput(input.D);
    const bool rule1 = rule(D.isPositive(), QStringLiteral("D > 0 is required"));

    forms::InputValue d; // read only for a section with a diameter or width across flats
    std::optional<SectionSize> inner;
    bool rule2 = false;
    if (c.section == Section::Torx) {
        if (input.torx)
            inner = torxSection(input.torx->a, input.torx->b, input.torx->area, input.torx->perim);
        rule2 = rule(inner.has_value(), QStringLiteral("Torx size with dimensions is required"));
    } else {
        d = forms::readInput(input.d);
        if (d.isPositive())
            inner = regularSection(c.section, d.value);
        rule2 = rule(inner.has_value(), QStringLiteral("d > 0 is required"));
    }

    const std::optional<SectionSize> outer =
        rule1 ? regularSection(roundHexSquare(input.blankType), D.value)
              : std::optional<SectionSize>();
    if (rule(rule1 && rule2 && outer && inner->area < outer->area,
             QStringLiteral("Area(d) < Area(D) is required")))
        c.geometry = CheckedExtrusion::Geometry{*outer, *inner, D.value, d.value};

    if (rule(input.material && hasFlowCurve(*input.material), flowCurveRule()))
        c.material = input.material;

    const forms::InputValue h = forms::readInput(input.h);
    if (rule(h.isPositive(), QStringLiteral("h > 0 is required")))
        c.h = h.value;
    return result;
}

// The strain of the extrusion and the shape factor of the extruded section.
struct Deformation {
    double phi = 0;
    double shape = 1;
};

// The reduction ratio, the strain and the limit note from the checked geometry.
Deformation computeDeformation(const CheckedExtrusion& c, const CheckedExtrusion::Geometry& g,
                               ExtrusionResult& r) {
    const double A0 = g.outer.area;
    Deformation def;
    if (c.process == Process::OpenForward || c.process == Process::TrappedForward) {
        const double A1 = g.inner.area;
        r.reductionRatio = forms::finite((1 - A1 / A0) * 100);
        def.phi = std::log(A0 / A1);
        def.shape = c.section == Section::Round ? 1.0 : shapeFactor(A1, g.inner.perimeter);
    } else {
        // Cups: the wall between container (A0) and pin (Ap) is the extruded section, with the
        // perimeters of both (Groover's treatment of a cup wall).
        const double Ap = g.inner.area;
        const double Aw = A0 - Ap;
        r.reductionRatio = forms::finite(Ap / A0 * 100);
        def.phi = std::log(A0 / Aw);
        def.shape = shapeFactor(Aw, g.outer.perimeter + g.inner.perimeter);
    }
    r.strain = forms::finite(def.phi);
    if (r.reductionRatio)
        r.limitNote = limitNote(c.process, *r.reductionRatio, c.section, g.D, g.d);
    return def;
}

// The yield stress, the pressures, the load and (with the punch movement) the energy.
void computeLoads(const CheckedExtrusion& c, const CheckedExtrusion::Geometry& g,
                  const MaterialValues& m, const Deformation& def, ExtrusionResult& r) {
    using namespace constants;
    const double A0 = g.outer.area;
    const double kfm = meanFlowStress(m.k, m.n, def.phi);
    const double kf = flowStress(m.k, m.n, def.phi);
    r.yieldStress = forms::finite(kfm);
    const double johnson = def.shape * kfm * (kJohnsonA + kJohnsonB * def.phi);
    std::optional<double> containerFriction;
    if (c.h)
        containerFriction = 1 + kFriction * g.outer.perimeter * *c.h / A0;

    std::optional<double> forceN; // peak press force, N
    switch (c.process) {
    case Process::OpenForward:
        r.punchPressure = forms::finite(johnson);
        forceN = forms::finite(johnson * A0);
        break;
    case Process::TrappedForward:
        if (containerFriction) {
            r.punchPressure = forms::finite(johnson * *containerFriction);
            forceN = forms::finite(johnson * *containerFriction * A0);
        }
        break;
    case Process::BackwardCup: {
        const double pin = std::max(johnson, kIndentation * kf);
        r.pinPressure = forms::finite(pin);
        forceN = forms::finite(pin * g.inner.area);
        break;
    }
    case Process::ForwardCup:
        r.pinPressure = forms::finite(std::max(johnson, kIndentation * kf));
        if (containerFriction) {
            // The punch of section A0 drives the blank; the pin's load goes into the die.
            r.punchPressure = forms::finite(johnson * *containerFriction);
            forceN = forms::finite(johnson * *containerFriction * A0);
        }
        break;
    }
    if (!forceN)
        return;
    r.load = forms::finite(*forceN / kNewtonPerTonne);
    if (c.h)
        r.energy = forms::finite(kMeanLoadExtrusion * *forceN * *c.h / 1000);
}

// The results from checked input: the geometry's once rules 1 to 3 hold, the others once the
// material is there too.
void computeExtrusion(const CheckedExtrusion& c, ExtrusionResult& r) {
    if (!c.geometry)
        return;
    const Deformation def = computeDeformation(c, *c.geometry, r);
    if (r.strain && c.material)
        computeLoads(c, *c.geometry, *c.material, def, r);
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
    ExtrusionResult r;
    const std::optional<Process> process = processOf(input.code);
    if (!process)
        return r;
    const ExtrusionChecks checks = checkExtrusion(input, *process);
    listConstants(r, *process, checks.checked.section, input.torx);
    r.firstBrokenRule = checks.firstBrokenRule;
    computeExtrusion(checks.checked, r);
    return r;
}

} // namespace forming
