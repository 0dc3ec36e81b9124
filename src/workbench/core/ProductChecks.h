#pragma once

#include "workbench/core/ProductRepository.h"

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

// Checks a typed product before it is stored: the starred fields are filled, the name is not
// another product's, 1 <= equalizing station <= number of stations (both whole numbers that fit
// the 16-bit station values the modules use), density and bar diameter are numbers above 0 that a
// single-precision value holds. The name is checked and stored without its leading and trailing
// blanks. `nameTaken` tells whether another product already has the name.
ProductCheckResult checkProduct(const ProductInput& input,
                                const std::function<bool(const QString&)>& nameTaken);
