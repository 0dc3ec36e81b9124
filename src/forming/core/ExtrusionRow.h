#pragma once

#include "forming/core/LoadRow.h"

#include <QString>

namespace forming {

// The extrusion form's inputs as the form holds them; row elements 1..8 are
// v1 D, v2 d, v3 h, v4 material, v5 blank index, v6 section index, v7 Torx size (v8 unused).
struct ExtrusionFormState {
    QString D, d, h;
    QString material;
    int blankType = 0;   // 0 Round, 1 Hex, 2 Square
    int sectionType = 0; // 0 Round, 1 Hex, 2 Square, 3 Bi-Hex, 4 Torx
    QString torx;

    bool operator==(const ExtrusionFormState&) const = default;
};

// The form's state after the restore of its first activation, for the code: D, d, h always;
// the material when v4 is not empty; the blank and section indices when v5/v6 are exact whole
// numbers within their group (otherwise the default stays); the Torx size when v6 is exactly
// "4", and then d is emptied. For "oe" the section stays Round and the Torx size is not
// restored (Bi-Hex and Torx are not reachable there). `defaults` is the state before the
// restore (the product's material, the design options, the first listed Torx size).
ExtrusionFormState restoreExtrusionState(const QString& code, const LoadRow& row,
                                         ExtrusionFormState defaults);

// What closing the form writes back into elements 1..8: texts as typed, indices as text, the
// Torx combo's text (the restore reads it only for the Torx section); v8 stays empty.
OperationInputs storeExtrusionState(const ExtrusionFormState& state);

} // namespace forming
