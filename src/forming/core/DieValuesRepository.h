#pragma once

#include "forming/core/LoadRow.h"
#include "platform/core/Database.h"

#include <QStringList>
#include <optional>

namespace forming {

// The product's own die row: its first LOAD_PRESS row with srno 0 by rowid (of any operation;
// the mid upset's "mu" row is one). Every statement binds its values; throws AppError on
// database failures.
class DieValuesRepository {
public:
    explicit DieValuesRepository(QSqlDatabase db = database::main()) : m_db(db) {}

    // nullopt when the product has no srno 0 row. Null values read as "".
    std::optional<LoadRow> readRowZero(const QString& product) const;

    // Writes `values` into the columns of elements firstElement.. of that row in one
    // transaction; when the product has no srno 0 row, inserts one with operation "mu" and the
    // other values empty. Only die elements (9..20) may be written.
    void writeDieValues(const QString& product, int firstElement, const QStringList& values) const;

private:
    QSqlDatabase m_db;
};

} // namespace forming
