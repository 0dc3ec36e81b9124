#include "forming/core/CasedDieCalc.h"

#include "forming/core/DieMaterials.h"
#include "forming/core/FormingConstants.h"
#include "forming/core/ThickRing.h"
#include "forms/core/FiniteResult.h"
#include "forms/core/InputValue.h"
#include "platform/core/Numbers.h"

#include <cmath>

// Cased dies sized as the ideal compound cylinder (Becker & Mollick, "The theory of the ideal
// design of a compound cylinder"): at the working bore pressure P1 every ring carries its
// allowable Tresca stress at its own bore, sigma_theta - sigma_r = 2 (pa - pb) k^2 / (k^2 - 1).
// With the allowable sigma of a ring of diameters d < D this gives
//   pa - pb = (sigma / 2) (1 - (d / D)^2),
// summed from the free outside inwards. The interferences are the gaps the rings' Lame
// displacements (ThickRing.h) must close in that loaded state.

namespace forming {

namespace {

// A diameter ratio: filled whenever both diameters are valid and positive.
std::optional<double> ratio(const forms::InputValue& outer, const forms::InputValue& inner) {
    if (!outer.isPositive() || !inner.isPositive())
        return std::nullopt;
    return forms::finite(outer.value / inner.value);
}

// Pressure step across a ring at its allowable stress.
double ringStep(double allowable, double d, double D) {
    const double k = d / D;
    return allowable / 2 * (1 - k * k);
}

// The rules on the inputs, in order: the first one broken, or "" when all hold. `names` are the
// diameters from the bore outwards ("D1", "D2", ...), `diameters` their boxes.
QString inputRule(const QStringList& names, const QVector<forms::InputValue>& diameters,
                  bool materialsChosen) {
    if (!diameters.first().isPositive())
        return names.first() + QStringLiteral(" > 0 is required");
    double last = 0;
    for (const forms::InputValue& v : diameters) {
        if (!v.isPositive() || v.value <= last)
            return names.join(QStringLiteral(" < ")) + QStringLiteral(" is required");
        last = v.value;
    }
    if (!materialsChosen)
        return QStringLiteral("A material for each part of the die is required");
    return {};
}

using Constants = QVector<QPair<QString, QString>>;

// A tabled figure and the value the calculation uses: "21000 kgf/mm2 = 205939.65 N/mm2".
QString kgfAndNewton(double kgf, double newton) {
    return QStringLiteral("%1 kgf/mm\u00b2 = %2 N/mm\u00b2")
        .arg(numbers::general(kgf), numbers::general(newton));
}

void addMaterial(Constants& out, const QString& part, const DieMaterial& m, bool withModulus) {
    if (withModulus) {
        out.append({part + QStringLiteral(" E (") + m.caption + QLatin1Char(')'),
                    kgfAndNewton(m.modulusKgf, m.modulus())});
        out.append({part + QStringLiteral(" Poisson's ratio"), numbers::general(m.poisson)});
    }
    out.append({part + QStringLiteral(" allowable stress (") + m.caption + QLatin1Char(')'),
                kgfAndNewton(m.strengthKgf, m.allowable())});
}

void addCommonConstants(Constants& out, const DieMaterial& steel) {
    out.append({QStringLiteral("Steel E (sleeve and case)"),
                kgfAndNewton(steel.modulusKgf, steel.modulus())});
    out.append({QStringLiteral("Steel Poisson's ratio"), numbers::general(steel.poisson)});
    out.append({QStringLiteral("Safety factor on the allowables"),
                numbers::general(constants::kDieSafety)});
}

QString percentCheck(const QString& z, double value, const QString& d, double diameter) {
    return QStringLiteral("%1 / %2 = %3 % (practice: 0.3 to 0.6 %)")
        .arg(z, d, numbers::significant(100 * value / diameter, 3));
}

QString hoopCheck(double hoop) {
    return QStringLiteral("Insert bore hoop stress at P1 = %1 N/mm\u00b2 (should be <= 0, or "
                          "small, for carbide)")
        .arg(numbers::significant(hoop, 5));
}

} // namespace

DoubleDieResult calculateDoubleDie(const DoubleDieInput& input) {
    DoubleDieResult r;
    const forms::InputValue d1 = forms::readInput(input.D1), d2 = forms::readInput(input.D2),
                            d3 = forms::readInput(input.D3), d4 = forms::readInput(input.D4);
    r.ratioD2D1 = ratio(d2, d1);
    r.ratioD4D1 = ratio(d4, d1);
    r.ratioD3D2 = ratio(d3, d2);

    const auto insert = dieMaterial(DiePart::Insert, input.insert);
    const auto sleeve = dieMaterial(DiePart::Sleeve, input.sleeve);
    const auto dieCase = dieMaterial(DiePart::Case, input.dieCase);
    if (insert && sleeve && dieCase) {
        addMaterial(r.constantsUsed, QStringLiteral("Insert"), *insert, true);
        addMaterial(r.constantsUsed, QStringLiteral("Sleeve"), *sleeve, false);
        addMaterial(r.constantsUsed, QStringLiteral("Case"), *dieCase, false);
        addCommonConstants(r.constantsUsed, *sleeve);
    }

    r.firstBrokenRule = inputRule(
        {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3"), QStringLiteral("D4")},
        {d1, d2, d3, d4}, insert && sleeve && dieCase);
    if (!r.firstBrokenRule.isEmpty())
        return r;

    const double D1 = d1.value, D2 = d2.value, D3 = d3.value, D4 = d4.value;
    const double P3 = ringStep(dieCase->allowable(), D3, D4);
    const double P2 = P3 + ringStep(sleeve->allowable(), D2, D3);
    const double P1 = P2 + ringStep(insert->allowable(), D1, D2);

    const ThickRing insertRing{D1 / 2, D2 / 2, insert->modulus(), insert->poisson};
    const ThickRing sleeveRing{D2 / 2, D3 / 2, sleeve->modulus(), sleeve->poisson};
    const ThickRing caseRing{D3 / 2, D4 / 2, dieCase->modulus(), dieCase->poisson};

    const double Z1 =
        2 * (boreDisplacement(sleeveRing, P2, P3) - outsideDisplacement(insertRing, P1, P2));
    const double Z2 =
        2 * (boreDisplacement(caseRing, P3, 0) - outsideDisplacement(sleeveRing, P2, P3));
    // The insert goes into the assembled sleeve and case, whose fit pressure q0 has already
    // shrunk the sleeve's bore.
    const double perUnitPressure =
        boreDisplacement(caseRing, 1, 0) - outsideDisplacement(sleeveRing, 0, 1);
    const double q0 = Z2 / 2 / perUnitPressure;
    const double Z3 = Z1 - 2 * boreDisplacement(sleeveRing, 0, q0);

    r.P1 = forms::finite(P1);
    r.P2 = forms::finite(P2);
    r.P3 = forms::finite(P3);
    r.Z1 = forms::finite(Z1);
    r.Z2 = forms::finite(Z2);
    r.Z3 = forms::finite(Z3);
    if (!(r.P1 && r.P2 && r.P3 && r.Z1 && r.Z2 && r.Z3)) {
        r.P1 = r.P2 = r.P3 = r.Z1 = r.Z2 = r.Z3 = std::nullopt;
        return r;
    }

    // Design checks: the values stay shown.
    if (Z2 <= 0)
        r.firstBrokenRule = QStringLiteral("Z2 > 0 is required: move D3 towards its reference");
    else if (Z3 <= 0)
        r.firstBrokenRule = QStringLiteral("Z3 > 0 is required: move D2 towards its reference");

    r.checks << hoopCheck(boreHoopStress(insertRing, P1, P2))
             << percentCheck(QStringLiteral("Z1"), Z1, QStringLiteral("D2"), D2)
             << percentCheck(QStringLiteral("Z2"), Z2, QStringLiteral("D3"), D3)
             << percentCheck(QStringLiteral("Z3"), Z3, QStringLiteral("D2"), D2);
    return r;
}

SingleDieResult calculateSingleDie(const SingleDieInput& input) {
    SingleDieResult r;
    const forms::InputValue d1 = forms::readInput(input.D1), d2 = forms::readInput(input.D2),
                            d4 = forms::readInput(input.D4);
    r.ratioD2D1 = ratio(d2, d1);
    r.ratioD4D1 = ratio(d4, d1);
    r.ratioD4D2 = ratio(d4, d2);

    const auto insert = dieMaterial(DiePart::Insert, input.insert);
    const auto dieCase = dieMaterial(DiePart::Case, input.dieCase);
    if (insert && dieCase) {
        addMaterial(r.constantsUsed, QStringLiteral("Insert"), *insert, true);
        addMaterial(r.constantsUsed, QStringLiteral("Case"), *dieCase, false);
        addCommonConstants(r.constantsUsed, *dieCase);
    }

    r.firstBrokenRule =
        inputRule({QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D4")}, {d1, d2, d4},
                  insert && dieCase);
    if (!r.firstBrokenRule.isEmpty())
        return r;

    const double D1 = d1.value, D2 = d2.value, D4 = d4.value;
    const double P2 = ringStep(dieCase->allowable(), D2, D4);
    const double P1 = P2 + ringStep(insert->allowable(), D1, D2);
    const ThickRing insertRing{D1 / 2, D2 / 2, insert->modulus(), insert->poisson};
    const ThickRing caseRing{D2 / 2, D4 / 2, dieCase->modulus(), dieCase->poisson};
    const double Z1 =
        2 * (boreDisplacement(caseRing, P2, 0) - outsideDisplacement(insertRing, P1, P2));

    r.P1 = forms::finite(P1);
    r.P2 = forms::finite(P2);
    r.Z1 = forms::finite(Z1);
    if (!(r.P1 && r.P2 && r.Z1)) {
        r.P1 = r.P2 = r.Z1 = std::nullopt;
        return r;
    }
    if (Z1 <= 0)
        r.firstBrokenRule = QStringLiteral("Z1 > 0 is required: move D2 towards its reference");

    r.checks << hoopCheck(boreHoopStress(insertRing, P1, P2))
             << percentCheck(QStringLiteral("Z1"), Z1, QStringLiteral("D2"), D2);
    return r;
}

} // namespace forming
