#include "forming/core/TrimmingCalc.h"

#include "forming/core/FormingConstants.h"
#include "forming/core/Sections.h"
#include "forming/core/Shearing.h"
#include "forms/core/FiniteResult.h"
#include "forms/core/InputValue.h"

#include <QStringList>
#include <cmath>

namespace forming {

namespace {

Section sectionOf(TrimmingSection s) {
    switch (s) {
    case TrimmingSection::Hex:
        return Section::Hex;
    case TrimmingSection::Square:
        return Section::Square;
    case TrimmingSection::BiHex:
        return Section::BiHex;
    case TrimmingSection::DShape:
        return Section::DShape;
    case TrimmingSection::Round:
        break;
    }
    return Section::Round;
}

// The rules both forms share, in their order: d > 0, D > 0 (the first two of each list).
struct Diameters {
    forms::InputValue d, D;
    bool dHolds = false, DHolds = false;
};

Diameters readDiameters(const QString& d, const QString& D, QStringList& broken) {
    Diameters r{forms::readInput(d), forms::readInput(D)};
    r.dHolds = r.d.isPositive();
    if (!r.dHolds)
        broken << QStringLiteral("d > 0 is required");
    r.DHolds = r.D.isPositive();
    if (!r.DHolds)
        broken << QStringLiteral("D > 0 is required");
    return r;
}

// The shear that both forms end with: the trimmed length L_s sheared over the height s at the
// shear strength tauB. Fills the results when every rule holds (broken is empty).
void shear(TrimmingResult& r, const QStringList& broken, std::optional<double> trimmedLength,
           double s, std::optional<double> tauB) {
    r.constantsUsed.append(shearing::penetrationConstant());
    if (!broken.isEmpty()) {
        r.firstBrokenRule = broken.first();
        return;
    }
    if (!tauB || !trimmedLength)
        return;
    r.trimmedLength = trimmedLength;
    const double forceN = *trimmedLength * s * *tauB;
    if (!std::isfinite(forceN))
        return;
    r.load = forms::finite(forceN / constants::kNewtonPerTonne);
    r.energy = forms::finite(shearing::energy(forceN, s));
}

} // namespace

// Trimming of a cheese head of diameter D through a die of profile d: the head is sheared along
// the trimmed length L_s (the part of the profile the head reaches beyond) over the head height
// h. F = L_s h tauB with tauB = ef Rm; energy = penetration F h / 1000.
// Units: mm, N/mm2; load in tonnes-force (N / 9806.65); energy in J.
TrimmingResult calculateTrimming(const TrimmingInput& input) {
    TrimmingResult r;
    QStringList broken;
    const Diameters dia = readDiameters(input.d, input.D, broken);
    const forms::InputValue h = forms::readInput(input.h);
    if (!h.isPositive())
        broken << QStringLiteral("h > 0 is required");

    const bool dShape = input.section == TrimmingSection::DShape;
    forms::InputValue F; // read only for the D-shape
    bool fHolds = true;
    if (dShape) {
        F = forms::readInput(input.F);
        fHolds = dia.dHolds && F.isPositive() && F.value < dia.d.value;
        if (!fHolds)
            broken << QStringLiteral("0 < F < d is required");
    }

    // D > d; a head that reaches nowhere beyond the profile (L_s = 0, a Bi-Hex head inside the
    // circle through the inner corners) breaks it too. The D-shape shears its whole profile, which
    // needs F: with F broken, D > d alone decides.
    std::optional<double> length;
    bool headReachesBeyond = dia.dHolds && dia.DHolds && dia.D.value > dia.d.value;
    if (headReachesBeyond && fHolds) {
        length = trimmedLength(sectionOf(input.section), dia.d.value, dia.D.value, F.value);
        headReachesBeyond = length && *length > 0;
    }
    if (!headReachesBeyond)
        broken << QStringLiteral("D > d is required");

    const std::optional<double> tauB = shearing::shearStrength(input.material, broken);

    shear(r, broken, length, h.value, tauB);
    return r;
}

// Trimming of a flanged hex or bi-hex head: the round flange (height h) stays, the head above it
// (height H - h) is sheared along L_s. F = L_s (H - h) tauB; energy = penetration F (H - h) / 1000.
TrimmingResult calculateFlangeTrimming(const FlangeTrimmingInput& input) {
    TrimmingResult r;
    QStringList broken;
    const Diameters dia = readDiameters(input.d, input.D, broken);
    const forms::InputValue h = forms::readInput(input.h);
    const bool hHolds = h.isPositive();
    if (!hHolds)
        broken << QStringLiteral("h > 0 is required");
    const forms::InputValue H = forms::readInput(input.H);
    if (!(hHolds && H.isValid() && H.value > h.value))
        broken << QStringLiteral("H > h is required");

    std::optional<double> length;
    if (dia.dHolds && dia.DHolds && dia.D.value > dia.d.value)
        length =
            trimmedLength(input.bihex ? Section::BiHex : Section::Hex, dia.d.value, dia.D.value);
    if (!(length && *length > 0))
        broken << QStringLiteral("D > d is required");

    const std::optional<double> tauB = shearing::shearStrength(input.material, broken);

    shear(r, broken, length, H.value - h.value, tauB);
    return r;
}

} // namespace forming
