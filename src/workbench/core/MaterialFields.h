#pragma once

#include "workbench/core/MaterialRepository.h"
#include "workbench/core/ValueRange.h"

#include <span>

enum class MaterialField { None, Type, K, N, TensileStrength, Ef };

// What the material dialog's boxes hold, as typed.
struct MaterialInput {
    QString type;
    QString k;
    QString n;
    QString tensileStrength;
    QString ef;
};

// One of the four values of a material, as the editor and its dialog show it and the checks
// read it: its box, its label (without the closing colon), where it is typed and stored, and
// the range a typed value must lie in.
struct MaterialValueField {
    MaterialField field;
    const char* box;
    const char* label;
    QString MaterialInput::*typed;
    QVariant MaterialRecord::*stored;
    ValueRange range;
};

// K, N, tensile strength and EF, in the order the forms show them.
//
// The ranges keep the flow curve kf = K * phi^n meaningful (K above 0, 0 <= n < 1, as the forming
// formulas require) and the shearing loads (tauB = EF * Rm) far inside what a load box shows. The
// upper ends lie well above the strongest steels (Rm about 2500 N/mm2); EF is the ratio of shear
// to tensile strength, about 0.8 for steels.
std::span<const MaterialValueField> materialValueFields();
