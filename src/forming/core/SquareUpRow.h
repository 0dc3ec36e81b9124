#pragma once

#include "forming/core/LoadRow.h"

#include <QString>

namespace forming {

// The square-up form's inputs as the form holds them; row elements 1..8 are v1 d, v2 D, v3 h,
// v4 C, v5 station number, v6 material, v7 blank type index, v8 die section index.
struct SquareUpFormState {
    QString d, D, h;
    QString C = QStringLiteral("2"); // the box's default
    QString station;
    QString material;
    int blankType = 0;  // 0 Round, 1 Hex
    int dieSection = 0; // 0 Round, 1 Hex

    bool operator==(const SquareUpFormState&) const = default;
};

// The form's state after the restore of its first activation: d, D, h and the station number
// always (an empty element empties the box); C and the material only when their element is not
// empty; each option index only when its element is an exact whole number within its group.
// `defaults` is the state before the restore (C "2", the product's material, Round and Round).
SquareUpFormState restoreSquareUpState(const LoadRow& row, SquareUpFormState defaults);

// What closing the form writes back into elements 1..8: texts as typed, indices as text.
OperationInputs storeSquareUpState(const SquareUpFormState& state);

} // namespace forming
