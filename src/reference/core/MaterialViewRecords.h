#pragma once

#include "reference/core/MaterialViewRows.h"

#include <QSqlDatabase>
#include <QString>

// Reads the composition and heat-treatment records of one tool steel from the tooling-material
// database. The id is matched exactly as text, through a bound parameter. An id without records
// gives none; a database that is not open or cannot be read (a damaged file, a missing table)
// throws AppError with SQLite's reason.
namespace materialViews {

ViewInput readViewRecords(const QSqlDatabase& db, const QString& id, Variant variant);

} // namespace materialViews
