#include "forming/core/DieValuesRepository.h"

#include "forming/core/DieRow.h"
#include "forming/core/LoadPressRepository.h"
#include "platform/core/AppError.h"

namespace forming {

namespace {

// The LOAD_PRESS columns of the die elements 9..20, in element order.
const QStringList kDieColumns = {
    QStringLiteral("dc1"), QStringLiteral("dc2"), QStringLiteral("dc3"), QStringLiteral("dc4"),
    QStringLiteral("dc5"), QStringLiteral("dc6"), QStringLiteral("dc7"), QStringLiteral("sc1"),
    QStringLiteral("sc2"), QStringLiteral("sc3"), QStringLiteral("sc4"), QStringLiteral("sc5")};

} // namespace

std::optional<LoadRow> DieValuesRepository::readRowZero(const QString& product) const {
    // Rows outside the list come in rowid order, so the first is always the same one.
    const QList<LoadRow> rows = LoadPressRepository(m_db).rowsOutsideList(product);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

void DieValuesRepository::writeDieValues(const QString& product, int firstElement,
                                         const QStringList& values) const {
    const qsizetype first = firstElement - kFirstDoubleDieElement;
    if (first < 0 || first + values.size() > kDieColumns.size())
        throw AppError(5, QStringLiteral("Invalid procedure call or argument"));
    if (values.isEmpty())
        return;

    database::Transaction t(m_db);
    database::Statement q = database::exec(
        m_db,
        QStringLiteral("SELECT rowid FROM LOAD_PRESS WHERE name = ? AND srno = 0 ORDER BY rowid "
                       "LIMIT 1"),
        {product});
    QVariant rowid;
    if (q.next()) {
        rowid = q.value(0);
    } else {
        LoadRow row;
        row[0] = QStringLiteral("mu");
        rowid = LoadPressRepository(m_db).insertRowOutsideList(product, row);
    }

    QStringList assignments;
    QVariantList bound;
    for (qsizetype i = 0; i < values.size(); ++i) {
        assignments.append(kDieColumns[first + i] + QStringLiteral(" = ?"));
        bound.append(values[i].isNull() ? QStringLiteral("") : values[i]);
    }
    bound.append(rowid);
    database::exec(m_db,
                   QStringLiteral("UPDATE LOAD_PRESS SET %1 WHERE rowid = ?")
                       .arg(assignments.join(QStringLiteral(", "))),
                   bound);
    t.commit();
}

} // namespace forming
