#include "forming/core/ButtonUpsetCalc.h"

#include "forming/core/FlowStress.h"
#include "forming/core/FormingConstants.h"
#include "forming/core/Sections.h"
#include "forms/core/FiniteResult.h"
#include "forms/core/InputValue.h"
#include "platform/core/Numbers.h"

#include <QStringList>
#include <cmath>
#include <numbers>

namespace forming {

namespace {

enum class Upset { OpenButton, EnclosedButton, FlangeBolt };

std::optional<Upset> upsetOf(const QString& code) {
    if (code == QLatin1String("ob"))
        return Upset::OpenButton;
    if (code == QLatin1String("eb"))
        return Upset::EnclosedButton;
    if (code == QLatin1String("fb"))
        return Upset::FlangeBolt;
    return std::nullopt;
}

// The head's section: only the enclosed button offers a type; the others are round.
Section headSection(Upset upset, int buttonType) {
    return upset == Upset::EnclosedButton ? roundHexSquare(buttonType) : Section::Round;
}

void listConstants(ButtonUpsetResult& r, Upset upset) {
    using namespace constants;
    auto add = [&r](const char* name, double value) {
        r.constantsUsed.append({QString::fromLatin1(name), numbers::general(value)});
    };
    add("Friction coefficient", kFriction);
    add("Yield strain", kYieldStrain);
    if (upset != Upset::OpenButton)
        add("Constraint factor of the enclosed head", kEnclosed);
}

// The note of the deformation limits of a one-blow upset, shown after the results on a click.
QString limitNote(Upset upset, const std::optional<double>& upsetRatio, const forms::InputValue& d,
                  const forms::InputValue& D) {
    if (upset == Upset::FlangeBolt)
        return {};
    if (upsetRatio && *upsetRatio > 2.5)
        return QStringLiteral("h / d <= 2.5 is required");
    if (d.isPositive() && D.isValid() && D.value > 2.5 * d.value)
        return QStringLiteral("D <= 2.5 x d is required");
    return {};
}

} // namespace

// Power series of the integral, term by term: (1.5^k / k!) phi^(n+k+1) / (n+k+1). It converges
// for every phi (the exponential's series), where Simpson's rule would crawl because of t^n.
double upsetFrictionIntegral(double phi, double n) {
    if (!(phi > 0) || !std::isfinite(phi))
        return 0;
    double power = std::pow(phi, n + 1); // (1.5 phi)^k / k! * phi^(n+1)
    double sum = 0;
    for (int k = 0; k < 10000; ++k) {
        const double term = power / (n + k + 1);
        sum += term;
        if (!std::isfinite(sum) || term < 1e-15 * sum)
            break;
        power *= 1.5 * phi / (k + 1);
    }
    return sum;
}

// Upsetting after Groover, "Fundamentals of Modern Manufacturing" (bulk deformation, open-die
// forging): strain phi = ln(h/H); pressure p = Q kf with the friction factor of a cylinder
// upset between flat dies, Q_o = 1 + 0.4 mu D / t. t is the head height H, or for a flange
// bolt the free flange thickness H - Hc. The part Hc of the head that fills a cavity adds
// (C_enc - 1) Hc / H (rule of thumb). Energy: the work of the open upsetting path,
// W = V K [phi^(n+1)/(n+1) + 0.4 mu (d/h) I(phi)], from A dh = V dphi with D/H = (d/h) e^(1.5 phi).
// Units: mm, N/mm2; load in tonnes-force (N / 9806.65); energy in J (N * mm / 1000).
ButtonUpsetResult calculateButtonUpset(const ButtonUpsetInput& input) {
    using namespace constants;
    ButtonUpsetResult r;
    const std::optional<Upset> upset = upsetOf(input.code);
    if (!upset)
        return r;
    const bool constrained = *upset != Upset::OpenButton;
    listConstants(r, *upset);

    // Rules, in the order a click reports them. Each holds only when the inputs it names are
    // given, valid and pass their own rules.
    QStringList broken;
    auto rule = [&broken](bool holds, const QString& text) {
        if (!holds)
            broken << text;
        return holds;
    };
    const forms::InputValue d = forms::readInput(input.d);
    const forms::InputValue h = forms::readInput(input.h);
    const forms::InputValue D = forms::readInput(input.D);
    const forms::InputValue H = forms::readInput(input.H);
    const bool rule1 = rule(d.isPositive(), "d > 0 is required");
    const bool rule2 = rule(h.isPositive(), "h > 0 is required");
    const bool rule3 = rule(D.isPositive(), "D > 0 is required");
    const bool rule4 = rule(H.isPositive(), "H > 0 is required");
    const bool rule5 = rule(rule2 && rule4 && H.value < h.value, "H < h is required");
    const bool rule6 = rule(rule1 && rule3 && D.value > d.value, "D > d is required");
    forms::InputValue Hc; // hidden for the open button: never read there
    bool rule7 = true;
    if (constrained) {
        Hc = forms::readInput(input.Hc);
        rule7 = rule(Hc.isValid() && rule4 && Hc.value >= 0 && Hc.value < H.value,
                     "0 <= Hc < H is required");
    }
    const bool rule8 = rule(input.material && hasFlowCurve(*input.material), flowCurveRule());
    if (!broken.isEmpty())
        r.firstBrokenRule = broken.first();

    // What each result reads decides the rules that block it.
    const bool heights = rule2 && rule4 && rule5 && rule7;
    if (heights) {
        r.strain = forms::finite(std::log(h.value / H.value));
        r.upsetRate = forms::finite((1 - H.value / h.value) * 100);
    }
    if (rule1 && rule2 && rule5 && rule6)
        r.upsetRatio = forms::finite(h.value / d.value);
    if (rule3 && rule4 && rule5 && rule6 && rule7)
        r.ratio = forms::finite(D.value / H.value);
    r.limitNote = limitNote(*upset, r.upsetRatio, d, D);
    if (!heights || !r.strain || !rule8)
        return r;

    const MaterialValues& m = *input.material;
    const double phi = *r.strain;
    r.yieldStress = forms::finite(meanFlowStress(m.k, m.n, phi));
    if (!(rule1 && rule3 && rule6))
        return r;

    const double hc = constrained ? Hc.value : 0;
    const double freeHeight = *upset == Upset::FlangeBolt ? H.value - hc : H.value;
    double Q = 1 + 0.4 * kFriction * D.value / freeHeight;
    if (constrained)
        Q += (kEnclosed - 1) * hc / H.value;
    const double p = Q * flowStress(m.k, m.n, phi);
    const std::optional<SectionSize> head =
        regularSection(headSection(*upset, input.buttonType), D.value);
    r.punchPressure = forms::finite(p);
    if (head)
        r.load = forms::finite(p * head->area / kNewtonPerTonne);

    const double volume = std::numbers::pi * d.value * d.value * h.value / 4;
    const double work = volume * m.k *
                        (std::pow(phi, m.n + 1) / (m.n + 1) +
                         0.4 * kFriction * d.value / h.value * upsetFrictionIntegral(phi, m.n));
    r.energy = forms::finite(work / 1000);
    return r;
}

} // namespace forming
