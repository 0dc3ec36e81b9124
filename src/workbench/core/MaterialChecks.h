#pragma once

#include "workbench/core/MaterialFields.h"

#include <functional>

struct MaterialCheckResult {
    bool ok = false;
    QString message; // empty when ok
    MaterialField field = MaterialField::None;
    bool missingValues = false; // the "Please enter all required values" case
    MaterialRecord record;      // when ok: the row to store, values as numbers
};

// Checks a typed material before it is stored: no box is empty (a name of blanks counts as
// filled), the four values are numbers in their ranges (materialValueFields()), and no other
// material has the name (`nameTaken`).
MaterialCheckResult checkMaterial(const MaterialInput& input,
                                  const std::function<bool(const QString&)>& nameTaken);
