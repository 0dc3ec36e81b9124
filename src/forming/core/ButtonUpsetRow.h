#pragma once

#include "forming/core/LoadRow.h"

#include <QString>

namespace forming {

// The button-upsetting form's inputs as the form holds them; row elements 1..8 are
// v1 d, v2 h, v3 D, v4 H, v5 Hc, v6 material, v7 button-type index (v8 unused).
struct ButtonUpsetFormState {
    QString d, h, D, H, Hc;
    QString material;
    int buttonType = 0; // 0 Round, 1 Hex, 2 Square

    bool operator==(const ButtonUpsetFormState&) const = default;
};

// The form's state after the restore of its first activation: the five lengths always (Hc also
// for the open button, where its box is hidden), the material when v6 is not empty, the button
// type when v7 is an exact whole number 0..2 (otherwise Round stays). `defaults` is the state
// before the restore (the product's material, Round).
ButtonUpsetFormState restoreButtonUpsetState(const LoadRow& row, ButtonUpsetFormState defaults);

// What closing the form writes back into elements 1..8: texts as typed, the button type's
// index as text; v8 stays empty.
OperationInputs storeButtonUpsetState(const ButtonUpsetFormState& state);

} // namespace forming
