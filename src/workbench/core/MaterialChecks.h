#pragma once

#include "workbench/core/MaterialRepository.h"

#include <functional>

// What the material dialog's boxes hold, as typed.
struct MaterialInput {
    QString type;
    QString k;
    QString n;
    QString tensileStrength;
    QString ef;
};

enum class MaterialField { None, Type, K, N, TensileStrength, Ef };

struct MaterialCheckResult {
    bool ok = false;
    QString message; // empty when ok
    MaterialField field = MaterialField::None;
    bool missingValues = false; // the "Please enter all required values" case
    MaterialRecord record;      // when ok: the row to store, values as numbers
};

// Checks a typed material before it is stored: no box is empty (a name of blanks counts as
// filled), the four values are numbers, and no other material has the name (`nameTaken`).
MaterialCheckResult checkMaterial(const MaterialInput& input,
                                  const std::function<bool(const QString&)>& nameTaken);
