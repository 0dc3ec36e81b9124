#include "forming/core/Materials.h"

#include "platform/core/Database.h"
#include "platform/core/Numbers.h"

namespace forming {

QStringList materialTypes(QSqlDatabase db) {
    QStringList types;
    try {
        database::Statement q =
            database::exec(db, QStringLiteral("select type from MATERIAL order by type"));
        while (q.next())
            types << q.value(0).toString();
    } catch (const AppError&) {
        return {};
    }
    return types;
}

std::optional<MaterialValues> findMaterial(QSqlDatabase db, const QString& type) {
    if (type.isEmpty())
        return std::nullopt;
    try {
        database::Statement q =
            database::exec(db,
                           QStringLiteral("select type, k, n, tensile_strength, ef from MATERIAL "
                                          "where type = ? collate nocase"),
                           {type});
        if (!q.next())
            return std::nullopt;
        MaterialValues m;
        m.type = q.value(0).toString();
        m.k = numbers::fromVariant(q.value(1)).value_or(0);
        m.n = numbers::fromVariant(q.value(2)).value_or(0);
        m.tensileStrength = numbers::fromVariant(q.value(3)).value_or(0);
        m.ef = numbers::fromVariant(q.value(4)).value_or(0);
        return m;
    } catch (const AppError&) {
        return std::nullopt;
    }
}

bool hasFlowCurve(const MaterialValues& m) {
    return m.k > 0 && m.n >= 0 && m.n < 1;
}

bool hasShearValues(const MaterialValues& m) {
    return m.tensileStrength > 0 && m.ef > 0;
}

QString flowCurveRule() {
    return QStringLiteral("Material with K > 0 and n >= 0 is required");
}

} // namespace forming
