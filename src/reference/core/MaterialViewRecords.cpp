#include "reference/core/MaterialViewRecords.h"

#include "platform/core/Database.h"

namespace materialViews {
namespace {

// Every record whose id equals `id`, fields by position, in the table's row order.
QList<QVariantList> recordsOf(const QSqlDatabase& db, const QString& table, const QString& id) {
    QList<QVariantList> records;
    if (!db.isOpen())
        throw AppError(AppError::DatabaseError, QStringLiteral("the database is not open."));
    // The table name is one of this file's two literals, never user text.
    database::Statement query = database::exec(
        db, QStringLiteral("SELECT * FROM %1 WHERE id = ? ORDER BY seq").arg(table), {id});
    while (query.next()) {
        QVariantList fields;
        fields.reserve(query.columnCount());
        for (int i = 0; i < query.columnCount(); ++i)
            fields << query.value(i);
        records << fields;
    }
    return records;
}

} // namespace

ViewInput readViewRecords(const QSqlDatabase& db, const QString& id, Variant variant) {
    ViewInput in;
    in.variant = variant;
    in.compositions = recordsOf(db, QStringLiteral("material_composition"), id);
    in.properties = recordsOf(db, QStringLiteral("material_properties"), id);
    return in;
}

} // namespace materialViews
