#include "workbench/core/MaterialFields.h"

std::span<const MaterialValueField> materialValueFields() {
    const QString stress = QStringLiteral("N/Sq. mm");
    static const MaterialValueField fields[] = {
        {MaterialField::K,
         "txtK",
         "Compressive Strength (K)",
         &MaterialInput::k,
         &MaterialRecord::k,
         {0, false, 10000, true, stress}},
        {MaterialField::N,
         "txtN",
         "Modulus of Elasticisty (N)",
         &MaterialInput::n,
         &MaterialRecord::n,
         {0, true, 1, false, {}}},
        {MaterialField::TensileStrength,
         "txtTS",
         "Tensile Strength",
         &MaterialInput::tensileStrength,
         &MaterialRecord::tensile_strength,
         {0, false, 10000, true, stress}},
        {MaterialField::Ef,
         "txtEF",
         "Trimming Coefficient (EF)",
         &MaterialInput::ef,
         &MaterialRecord::ef,
         {0, false, 2, true, {}}},
    };
    return fields;
}
