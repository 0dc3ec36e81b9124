#pragma once

#include "MaterialViewRows.h"

#include <QSqlDatabase>
#include <QString>

// Reads the composition and heat-treatment records of one tool steel from the tooling-material
// database. The id is matched exactly as text, through a bound parameter. A database that
// cannot be read, or a table that is missing, gives no records: the view then shows its
// header rows only.
namespace materialViews {

ViewInput readViewRecords(const QSqlDatabase& db, const QString& id, Variant variant);

} // namespace materialViews
