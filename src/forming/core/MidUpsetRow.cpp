#include "forming/core/MidUpsetRow.h"

#include "forming/core/InputFields.h"
#include "forming/core/LoadPressRepository.h"

#include <algorithm>

namespace forming {

namespace {

const QString kCode = QStringLiteral("mu");
const QString kCondition = QStringLiteral("name = ? AND srno = 0 AND operation = 'mu'");

const InputFields<MidUpsetInput>& fields() {
    static const InputFields<MidUpsetInput> table =
        InputFields<MidUpsetInput>().text(&MidUpsetInput::d).text(&MidUpsetInput::h);
    return table;
}

} // namespace

std::optional<MidUpsetInput> MidUpsetRow::read(const QString& product) const {
    std::optional<MidUpsetInput> found;
    int rows = 0;
    for (const LoadRow& row : LoadPressRepository(m_db).rowsOutsideList(product)) {
        if (row[0] != kCode)
            continue;
        ++rows;
        found = fields().restore(row, {});
    }
    return rows == 1 ? found : std::nullopt;
}

void MidUpsetRow::store(const QString& product, const MidUpsetInput& inputs) const {
    database::Transaction t(m_db);
    database::Statement count = database::exec(
        m_db, QStringLiteral("SELECT COUNT(*) FROM LOAD_PRESS WHERE %1").arg(kCondition),
        {product});
    if (!count.next() || count.value(0).toLongLong() == 0) {
        LoadRow row;
        row[0] = kCode;
        const OperationInputs values = fields().store(inputs);
        std::copy(values.begin(), values.end(), row.begin() + kFirstInput);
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
