#include "workbench/core/MaterialRepository.h"

using database::exec;

namespace {

MaterialRecord fromQuery(const database::Statement& q) {
    MaterialRecord m;
    m.type = q.value(0).toString();
    m.k = q.value(1);
    m.n = q.value(2);
    m.tensile_strength = q.value(3);
    m.ef = q.value(4);
    return m;
}

} // namespace

QList<MaterialRecord> MaterialRepository::all() const {
    database::Statement q =
        exec(m_db, QStringLiteral("SELECT type, k, n, tensile_strength, ef FROM "
                                  "MATERIAL ORDER BY rowid"));
    QList<MaterialRecord> result;
    while (q.next())
        result << fromQuery(q);
    return result;
}

QStringList MaterialRepository::names() const {
    database::Statement q =
        exec(m_db, QStringLiteral("SELECT type FROM MATERIAL ORDER BY type ASC"));
    QStringList result;
    while (q.next())
        result << q.value(0).toString();
    return result;
}

bool MaterialRepository::nameTaken(const QString& type, const QString& except) const {
    database::Statement q =
        except.isNull()
            ? exec(m_db,
                   QStringLiteral("SELECT count(*) FROM MATERIAL WHERE type = ? COLLATE NOCASE"),
                   {type})
            : exec(m_db,
                   QStringLiteral("SELECT count(*) FROM MATERIAL WHERE type = ? COLLATE NOCASE "
                                  "AND type <> ? COLLATE NOCASE"),
                   {type, except});
    return q.next() && q.value(0).toInt() > 0;
}

QStringList MaterialRepository::productsUsing(const QString& type) const {
    database::Statement q = exec(m_db,
                                 QStringLiteral("SELECT name FROM product_data WHERE material = ? "
                                                "COLLATE NOCASE ORDER BY name"),
                                 {type});
    QStringList result;
    while (q.next())
        result << q.value(0).toString();
    return result;
}

void MaterialRepository::insert(const MaterialRecord& m) {
    exec(m_db,
         QStringLiteral("INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES "
                        "(?, ?, ?, ?, ?)"),
         {m.type, m.k, m.n, m.tensile_strength, m.ef});
}

void MaterialRepository::update(const QString& oldType, const MaterialRecord& m) {
    database::Transaction t(m_db);
    database::Statement q = exec(m_db,
                                 QStringLiteral("UPDATE MATERIAL SET type = ?, k = ?, n = ?, "
                                                "tensile_strength = ?, ef = ? WHERE type = ?"),
                                 {m.type, m.k, m.n, m.tensile_strength, m.ef, oldType});
    if (q.rowsAffected() != 1)
        throw AppError(AppError::DatabaseError,
                       QStringLiteral("The material \"%1\" no longer exists.").arg(oldType));
    if (m.type != oldType)
        exec(m_db,
             QStringLiteral("UPDATE product_data SET material = ? WHERE material = ? "
                            "COLLATE NOCASE"),
             {m.type, oldType});
    t.commit();
}

void MaterialRepository::remove(const QString& type) {
    database::Transaction t(m_db);
    if (!productsUsing(type).isEmpty())
        throw AppError(AppError::DatabaseError,
                       QStringLiteral("The material \"%1\" is used by a product.").arg(type));
    exec(m_db, QStringLiteral("DELETE FROM MATERIAL WHERE type = ?"), {type});
    t.commit();
}
