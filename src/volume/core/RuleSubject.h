#pragma once

#include "volume/core/ShapeRow.h"

#include <QString>
#include <optional>

namespace volume {

// The sheet column of the value a rule's message asks to be corrected: the first value it
// names, by its letter ("D2 > D1 is required": Diameter 2; "0 < N < 180 is required": Angle)
// or by its caption ("Height not valid", "Radius must be given first"). nullopt for a message
// that names no value ("Incorrect input values").
std::optional<Column> columnNamedBy(const QString& message);

} // namespace volume
