#include "MidUpsetRow.h"

#include <QSqlError>

namespace forming {

namespace {

const QString kCondition = QStringLiteral("name = ? AND srno = 0 AND operation = 'mu'");

QString text(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

} // namespace

std::optional<MidUpsetInputs> MidUpsetRow::read(const QString& product) const {
    QSqlQuery q = database::exec(
        m_db, QStringLiteral("SELECT v1, v2 FROM LOAD_PRESS WHERE %1 LIMIT 2").arg(kCondition),
        {product});
    std::optional<MidUpsetInputs> found;
    int rows = 0;
    while (q.next()) {
        ++rows;
        found = MidUpsetInputs{text(q.value(0)), text(q.value(1))};
    }
    if (q.lastError().isValid())
        throw database::errorOf(q);
    return rows == 1 ? found : std::nullopt;
}

void MidUpsetRow::store(const QString& product, const MidUpsetInputs& inputs) const {
    database::Transaction t(m_db);
    QSqlQuery count = database::exec(
        m_db, QStringLiteral("SELECT COUNT(*) FROM LOAD_PRESS WHERE %1").arg(kCondition),
        {product});
    if (!count.next())
        throw database::errorOf(count);
    // Absent values are stored as the empty text, never as Null.
    const QString d = inputs.d.isNull() ? QStringLiteral("") : inputs.d;
    const QString h = inputs.h.isNull() ? QStringLiteral("") : inputs.h;
    if (count.value(0).toLongLong() == 0)
        database::exec(m_db,
                       QStringLiteral("INSERT INTO LOAD_PRESS (name, srno, operation, v1, v2, v3, "
                                      "v4, v5, v6, v7, v8, dc1, dc2, dc3, dc4, dc5, dc6, dc7, "
                                      "sc1, sc2, sc3, sc4, sc5) VALUES (?, 0, 'mu', ?, ?%1)")
                           .arg(QStringLiteral(", ''").repeated(18)),
                       {product, d, h});
    else
        database::exec(
            m_db, QStringLiteral("UPDATE LOAD_PRESS SET v1 = ?, v2 = ? WHERE %1").arg(kCondition),
            {d, h, product});
    t.commit();
}

} // namespace forming
