#pragma once

#include "forming/core/LoadRow.h"

#include <QString>

namespace forming {

// The piercing form's inputs as the form holds them; row elements 1..8 are
// v1 D, v2 d, v3 t, v4 material (v5..v8 unused).
struct PiercingFormState {
    QString D, d, t;
    QString material;

    bool operator==(const PiercingFormState&) const = default;
};

// The state after the restore of the first activation: D, d and t always (an empty element
// empties the box), the material only when v4 is not empty. `defaults` is the state before the
// restore (the product's material).
PiercingFormState restorePiercingState(const LoadRow& row, PiercingFormState defaults);

// What closing the form writes back into elements 1..8: the texts as typed; v5..v8 stay empty.
OperationInputs storePiercingState(const PiercingFormState& state);

} // namespace forming
