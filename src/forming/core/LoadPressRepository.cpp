#include "forming/core/LoadPressRepository.h"

namespace forming {

namespace {

// The columns that hold a LoadRow's elements 0 to 20, in element order.
const QString kRowColumns =
    QStringLiteral("operation, v1, v2, v3, v4, v5, v6, v7, v8, dc1, dc2, dc3, dc4, dc5, dc6, dc7, "
                   "sc1, sc2, sc3, sc4, sc5");

// One row: name, srno and the elements 0 to 20.
const QString kInsertRow = QStringLiteral("INSERT INTO LOAD_PRESS (name, srno, %1) VALUES (?, ?%2)")
                               .arg(kRowColumns, QStringLiteral(", ?").repeated(kLoadRowSize));

// The values kInsertRow binds. Absent values are stored as the empty text, never as Null.
QVariantList insertValues(const QString& product, qint64 srno, const LoadRow& row) {
    QVariantList values{product, srno};
    for (const QString& value : row)
        values.append(value.isNull() ? QStringLiteral("") : value);
    return values;
}

} // namespace

QList<LoadRow> LoadPressRepository::rows(const QString& product, const QString& condition,
                                         QList<qint64>* srnos) const {
    database::Statement q =
        database::exec(m_db,
                       QStringLiteral("SELECT srno, %1 FROM LOAD_PRESS WHERE name = ? "
                                      "AND %2 ORDER BY srno, rowid")
                           .arg(kRowColumns, condition),
                       {product});
    QList<LoadRow> result;
    while (q.next()) {
        LoadRow row;
        for (int i = 0; i < kLoadRowSize; ++i) {
            const QVariant v = q.value(i + 1);
            row[i] = v.isNull() ? QString() : v.toString();
        }
        if (srnos)
            srnos->append(q.value(0).toLongLong());
        result.append(row);
    }
    return result;
}

StoredList LoadPressRepository::list(const QString& product) const {
    StoredList stored;
    QList<qint64> srnos;
    stored.rows = rows(product, QStringLiteral("srno > 0"), &srnos);
    for (qsizetype i = 0; i < srnos.size(); ++i)
        if (srnos[i] != i + 1)
            stored.renumbered = true;
    return stored;
}

void LoadPressRepository::writeList(const QString& product, const QList<LoadRow>& list) const {
    database::Transaction t(m_db);
    database::exec(m_db, QStringLiteral("DELETE FROM LOAD_PRESS WHERE name = ? AND srno > 0"),
                   {product});
    database::Statement insert(m_db, kInsertRow);
    for (qsizetype i = 0; i < list.size(); ++i)
        insert.run(insertValues(product, i + 1, list[i]));
    t.commit();
}

QList<LoadRow> LoadPressRepository::rowsOutsideList(const QString& product) const {
    return rows(product, QStringLiteral("srno = 0"), nullptr);
}

QVariant LoadPressRepository::insertRowOutsideList(const QString& product,
                                                   const LoadRow& row) const {
    return database::exec(m_db, kInsertRow, insertValues(product, 0, row)).lastInsertId();
}

} // namespace forming
