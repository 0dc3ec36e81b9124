#pragma once

#include "workbench/core/ProductRepository.h"
#include "workbench/core/ValueRange.h"

#include <QString>
#include <functional>

// What the product dialog's boxes hold, as typed.
struct ProductInput {
    QString company;
    QString machine;
    QString name;
    QString partno;
    QString material;
    QString stations;
    QString eqStation;
    QString density;
    QString dia;
    QString designer;
};

// The box a failed check points at.
enum class ProductField { None, Name, Stations, EqStation, Density, Dia };

struct ProductCheckResult {
    bool ok = false;
    QString message; // the rule that was broken; empty when ok
    ProductField field = ProductField::None;
    ProductRecord record; // when ok: the row to store, numbers as numbers
};

// What density and bar diameter may be. The density is a weight per unit of volume in any unit
// (t/mm3 of the lightest metals to kg/m3 of the heaviest); the bar diameter is in mm. Both keep
// the weights and cut-off lengths of any sensible part well inside what the totals hold.
namespace productRanges {
inline const ValueRange kDensity{1e-10, true, 1e5, true, {}};
inline const ValueRange kBarDiameter{0.01, true, 1000, true, QStringLiteral("mm")};
} // namespace productRanges

// Checks a typed product before it is stored: the starred fields are filled, the name is not
// another product's, 1 <= equalizing station <= number of stations (both whole numbers that fit
// the 16-bit station values the modules use), density and bar diameter are numbers in their
// ranges. The name is checked and stored without its leading and trailing blanks. `nameTaken`
// tells whether another product already has the name.
ProductCheckResult checkProduct(const ProductInput& input,
                                const std::function<bool(const QString&)>& nameTaken);
