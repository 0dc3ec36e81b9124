#pragma once

#include "forming/core/LoadRow.h"

#include <QString>

namespace forming {

// The trimming form's inputs as the form holds them; row elements 1..8 are
// v1 d, v2 D, v3 h, v4 W, v5 material, v6 section index, v7 F (v8 unused).
struct TrimmingFormState {
    QString d, D, F, h;
    QString W = QStringLiteral("1"); // the relief width the form opens with
    QString material;
    int section = 0; // 0 Round, 1 Hex, 2 Square, 3 Bi-Hex, 4 D-Shape

    bool operator==(const TrimmingFormState&) const = default;
};

// The form's state after the restore of its first activation: d, D, h always; W, the material
// and the section only from elements that are not empty (the section only from an exact whole
// number within its group, otherwise the default stays); F only when v6 is exactly "4" (the
// D-shape), so a stored F of another section never shows. `defaults` is the state before the
// restore (W "1", the product's material, Round).
TrimmingFormState restoreTrimmingState(const LoadRow& row, TrimmingFormState defaults);

// What closing the form writes back into elements 1..8: texts as typed, the section index as
// text, F (empty unless the D-shape is chosen); v8 stays empty.
OperationInputs storeTrimmingState(const TrimmingFormState& state);

} // namespace forming
