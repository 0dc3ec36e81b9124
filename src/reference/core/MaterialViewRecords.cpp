#include "MaterialViewRecords.h"

#include "Database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace materialViews {
namespace {

// Every record whose id equals `id`, fields by position, in the table's row order.
QList<QVariantList> recordsOf(const QSqlDatabase& db, const QString& table, const QString& id) {
    QList<QVariantList> records;
    if (!db.isOpen())
        throw AppError(AppError::DatabaseError, QStringLiteral("the database is not open."));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The table name is one of this file's two literals, never user text.
    if (!query.prepare(QStringLiteral("SELECT * FROM %1 WHERE id = ? ORDER BY seq").arg(table)))
        throw database::errorOf(query);
    query.addBindValue(id);
    if (!query.exec())
        throw database::errorOf(query);
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantList fields;
        fields.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            fields << record.value(i);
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
