#pragma once

#include "forming/core/FormingConstants.h"
#include "forming/core/Materials.h"
#include "forms/core/FiniteResult.h"
#include "platform/core/Numbers.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// What the shearing operations (piercing, cut-off, trimming, flange trimming) share: the shear
// strength of the workpiece material, its rule, and the energy of a cut.
namespace forming::shearing {

// The rule every shear result needs.
inline QString materialRule() {
    return QStringLiteral("Material with tensile strength and ef > 0 is required");
}

// Shear strength tauB = ef * Rm, N/mm2; nullopt when the material breaks materialRule(), which
// is then added to the `broken` rules.
// Sources: TU Delft shear note (F = A * 0.8 * Rm); Wikipedia "Punching" (F = 0.7 t L UTS).
inline std::optional<double> shearStrength(const std::optional<MaterialValues>& material,
                                           QStringList& broken) {
    const std::optional<double> tauB = material && hasShearValues(*material)
                                           ? forms::finite(material->ef * material->tensileStrength)
                                           : std::nullopt;
    if (!tauB)
        broken << materialRule();
    return tauB;
}

// Energy of shearing through thickness t (mm) under the peak force F (N), in J: the punch
// works over the penetration x_s * t before the part breaks off: W = x_s * F * t / 1000.
// Source: public press-tool tutorials on percentage penetration in shearing.
inline double energy(double forceN, double thickness) {
    return constants::kPenetration * forceN * thickness / 1000;
}

// The printed sheet's line of the values shearStrength() reads from a material.
inline QString sheetLine(const MaterialValues& m) {
    return QStringLiteral("Shear strength \u03c4B = ef \u00b7 Rm:  Rm = %1 N/Sq. mm,  ef = %2")
        .arg(numbers::general(m.tensileStrength), numbers::general(m.ef));
}

// The constant energy() uses, as the printed sheet lists it: name and value.
inline QPair<QString, QString> penetrationConstant() {
    return {QStringLiteral("Penetration (share of the thickness)"),
            numbers::general(constants::kPenetration)};
}

} // namespace forming::shearing
