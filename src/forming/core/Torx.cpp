#include "forming/core/Torx.h"

#include "platform/core/Database.h"
#include "platform/core/Numbers.h"

namespace forming {

namespace {

const QString kColumns = QStringLiteral("select sz, a, b, area, perim from TORX ");

// A stored dimension that is a positive number, else nullopt.
std::optional<double> positive(const QVariant& v) {
    const std::optional<double> d = numbers::fromVariant(v);
    return d && *d > 0 ? d : std::nullopt;
}

TorxSize fromQuery(const database::Statement& q) {
    TorxSize t;
    t.sz = q.value(0).toString();
    t.a = positive(q.value(1)).value_or(0);
    t.b = positive(q.value(2)).value_or(0);
    t.area = positive(q.value(3));
    t.perim = positive(q.value(4));
    return t;
}

} // namespace

QVector<TorxSize> torxSizes(QSqlDatabase db, QChar prefix) {
    QVector<TorxSize> sizes;
    try {
        // Rows without a display order (added by hand) come after the seeded ones.
        database::Statement q = database::exec(
            db, kColumns + QStringLiteral("where sz like ? order by seq is null, seq, rowid"),
            {QString(prefix) + QLatin1Char('%')});
        while (q.next())
            sizes << fromQuery(q);
    } catch (const AppError&) {
        return {};
    }
    return sizes;
}

std::optional<TorxSize> findTorx(QSqlDatabase db, const QString& sz) {
    if (sz.isEmpty())
        return std::nullopt;
    try {
        database::Statement q = database::exec(
            db, kColumns + QStringLiteral("where sz = ? collate nocase order by rowid"), {sz});
        if (q.next())
            return fromQuery(q);
    } catch (const AppError&) {
    }
    return std::nullopt;
}

} // namespace forming
