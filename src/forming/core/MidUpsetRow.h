#pragma once

#include "forming/core/MidUpsetCalc.h"
#include "platform/core/Database.h"

#include <QString>
#include <optional>

namespace forming {

// The product's mid-upset row: the LOAD_PRESS row with srno 0 and operation "mu", v1 the wire
// or blank diameter d, v2 the upset height h, as typed. Statements bind their values; throws
// AppError on database failures.
class MidUpsetRow {
public:
    explicit MidUpsetRow(QSqlDatabase db = database::main()) : m_db(db) {}

    // d and h of the product's "mu" row when it has exactly one (a Null value reads as the
    // empty text); nullopt when it has none, or several, since then none is its row.
    std::optional<MidUpsetInput> read(const QString& product) const;

    // Writes d and h into the product's "mu" rows, or inserts the row when there is none, in
    // one transaction: on failure nothing is changed. Other columns of the rows stay as they are.
    void store(const QString& product, const MidUpsetInput& inputs) const;

private:
    QSqlDatabase m_db;
};

} // namespace forming
