#pragma once

#include "forming/core/LoadRow.h"

#include <QString>

namespace forming {

// The flange-trimming form's inputs as the form holds them; row elements 1..8 are
// v1 d, v2 D, v3 h (flange height), v4 H (head height), v5 material, v6 section index
// (v7, v8 unused).
struct FlangeTrimmingFormState {
    QString d, D, h, H;
    QString material;
    int section = 0; // 0 Hex, 1 Bi-Hex

    bool operator==(const FlangeTrimmingFormState&) const = default;
};

// The form's state after the restore of its first activation: d, D, h, H always; the material
// when v5 is not empty; the section when v6 is an exact whole number within its group
// (otherwise the default stays). `defaults` is the state before the restore.
FlangeTrimmingFormState restoreFlangeTrimmingState(const LoadRow& row,
                                                   FlangeTrimmingFormState defaults);

// What closing the form writes back into elements 1..8: texts as typed, the section index as
// text; v7 and v8 stay empty.
OperationInputs storeFlangeTrimmingState(const FlangeTrimmingFormState& state);

} // namespace forming
