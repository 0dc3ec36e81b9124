#include "forming/core/DieMaterials.h"

#include "forming/core/FormingConstants.h"

#include <algorithm>

namespace forming {

namespace {

// Steel of sleeve and case: one modulus and Poisson's ratio for every grade offered.
constexpr double kSteelModulusKgf = 21000;
constexpr double kSteelPoisson = 0.29;
// Every insert, carbide or steel, is held to this strength.
constexpr double kInsertStrengthKgf = 210;

} // namespace

double DieMaterial::modulus() const {
    return modulusKgf * constants::kNewtonPerKgf;
}

double DieMaterial::allowable() const {
    return strengthKgf * constants::kNewtonPerKgf / constants::kDieSafety;
}

const QVector<DieMaterial>& dieMaterials() {
    // Figures in kgf/mm2 as the die maker's tables give them.
    static const QVector<DieMaterial> table = {
        {DiePart::Insert, 0, QStringLiteral("Carbide GT-30"), 54000, 0.22, kInsertStrengthKgf},
        {DiePart::Insert, 1, QStringLiteral("Carbide GT-40"), 50000, 0.22, kInsertStrengthKgf},
        {DiePart::Insert, 2, QStringLiteral("Carbide GT-55"), 47000, 0.22, kInsertStrengthKgf},
        {DiePart::Insert, 3, QStringLiteral("AISI M-2"), 21000, 0.29, kInsertStrengthKgf},
        {DiePart::Sleeve, 0, QStringLiteral("AISI H-13"), kSteelModulusKgf, kSteelPoisson, 140},
        {DiePart::Sleeve, 1, QStringLiteral("AISI D-2"), kSteelModulusKgf, kSteelPoisson, 190},
        {DiePart::Sleeve, 2, QStringLiteral("AISI S-5"), kSteelModulusKgf, kSteelPoisson, 175},
        {DiePart::Case, 0, QStringLiteral("AISI H-13"), kSteelModulusKgf, kSteelPoisson, 140},
        {DiePart::Case, 1, QStringLiteral("AISI 4340 (En 24)"), kSteelModulusKgf, kSteelPoisson,
         130},
    };
    return table;
}

QVector<DieMaterial> dieMaterialGroup(DiePart part) {
    QVector<DieMaterial> group;
    for (const DieMaterial& m : dieMaterials())
        if (m.part == part)
            group.append(m);
    return group;
}

int dieMaterialCount(DiePart part) {
    const auto& table = dieMaterials();
    return static_cast<int>(std::count_if(table.begin(), table.end(),
                                          [part](const DieMaterial& m) { return m.part == part; }));
}

std::optional<DieMaterial> dieMaterial(DiePart part, int index) {
    for (const DieMaterial& m : dieMaterials())
        if (m.part == part && m.index == index)
            return m;
    return std::nullopt;
}

QString diePartTitle(DiePart part) {
    switch (part) {
    case DiePart::Insert:
        return QStringLiteral("Insert (Nib) Material");
    case DiePart::Sleeve:
        return QStringLiteral("Int. Sleeve Material");
    case DiePart::Case:
        return QStringLiteral("Die Case Material");
    }
    return {};
}

} // namespace forming
