#include "MidUpsetRow.h"

#include "LoadPressRepository.h"
#include "LoadRowElement.h"

namespace forming {

namespace {

const QString kCode = QStringLiteral("mu");
const QString kCondition = QStringLiteral("name = ? AND srno = 0 AND operation = 'mu'");

} // namespace

std::optional<MidUpsetInputs> MidUpsetRow::read(const QString& product) const {
    std::optional<MidUpsetInputs> found;
    int rows = 0;
    for (const LoadRow& row : LoadPressRepository(m_db).rowsOutsideList(product)) {
        if (row[0] != kCode)
            continue;
        ++rows;
        found = MidUpsetInputs{inputElement(row, 1), inputElement(row, 2)};
    }
    return rows == 1 ? found : std::nullopt;
}

void MidUpsetRow::store(const QString& product, const MidUpsetInputs& inputs) const {
    database::Transaction t(m_db);
    QSqlQuery count = database::exec(
        m_db, QStringLiteral("SELECT COUNT(*) FROM LOAD_PRESS WHERE %1").arg(kCondition),
        {product});
    if (!count.next())
        throw database::errorOf(count);
    if (count.value(0).toLongLong() == 0) {
        LoadRow row;
        row[0] = kCode;
        row[1] = inputs.d;
        row[2] = inputs.h;
        LoadPressRepository(m_db).insertRowOutsideList(product, row);
    } else {
        // Absent values are stored as the empty text, never as Null.
        database::exec(
            m_db, QStringLiteral("UPDATE LOAD_PRESS SET v1 = ?, v2 = ? WHERE %1").arg(kCondition),
            {inputs.d.isNull() ? QStringLiteral("") : inputs.d,
             inputs.h.isNull() ? QStringLiteral("") : inputs.h, product});
    }
    t.commit();
}

} // namespace forming
