#pragma once

#include "forming/core/LoadRow.h"

#include <QString>

namespace forming {

// The cut-off form's inputs as the form holds them; row elements 1..8 are
// v1 d, v2 material, v3 section index (v4..v8 unused).
struct CutOffFormState {
    QString d;
    QString material;
    int section = 0; // 0 Round, 1 Hex

    bool operator==(const CutOffFormState&) const = default;
};

// The state after the restore of the first activation: d always, the material only when v2 is
// not empty, the section only when v3 is exactly "0" or "1" (otherwise the default stays).
// `defaults` is the state before the restore (the product's material, Round).
CutOffFormState restoreCutOffState(const LoadRow& row, CutOffFormState defaults);

// What closing the form writes back into elements 1..8: d as typed, the material's text, the
// section index as text; v4..v8 stay empty.
OperationInputs storeCutOffState(const CutOffFormState& state);

} // namespace forming
