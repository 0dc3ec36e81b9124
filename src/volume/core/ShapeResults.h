#pragma once

#include "volume/core/ShapeCatalogue.h"

#include <initializer_list>
#include <optional>

// The results the shape routines hand back, built in one place for the volume and the missing
// dimension alike.
namespace volume {

inline const QString kIncorrectValue = QStringLiteral("Incorrect Value");

// A result of the given kind that keeps the working values as they stand.
CalcResult withKind(CalcResult::Kind kind, const Working& w);

// A required dimension is still empty: nothing shown, nothing written.
CalcResult skipped(const Working& w);

// A failed check: its message, then Null into `nulls` in that order.
CalcResult failed(const Working& w, const QString& text, const QString& title, msg::Icon icon,
                  std::initializer_list<Field> nulls);

CalcResult errorResult(const Working& w, const AppError& e);

// Infinity comes from an overflow (and may have turned later values into NaN); NaN alone from
// an invalid operation.
std::optional<AppError> notFinite(std::initializer_list<double> values);

} // namespace volume
