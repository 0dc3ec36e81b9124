#include "workbench/core/LibraryRepository.h"

using database::exec;
using Result = LibraryRepository::Result;

namespace {

LibraryProduct productOf(const database::Statement& q) {
    LibraryProduct p;
    p.id = q.value(0).toLongLong();
    p.category = q.value(1).toString();
    p.product = q.value(2).toString();
    p.image = q.value(3).isNull() ? QString() : q.value(3).toString();
    return p;
}

const QString kProductColumns = QStringLiteral("rowid, category, product, Image");

} // namespace

int LibraryRepository::count(const QString& sql, const QVariantList& values) const {
    database::Statement q = exec(m_db, sql, values);
    return q.next() ? q.value(0).toInt() : 0;
}

QStringList LibraryRepository::categories() const {
    database::Statement q = exec(m_db, QStringLiteral("SELECT category FROM LIB_CATEGORY "
                                                      "ORDER BY category, rowid"));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QList<LibraryProduct> LibraryRepository::products(const QString& category) const {
    database::Statement q = exec(m_db,
                                 QStringLiteral("SELECT %1 FROM LIB_PRODUCT WHERE category = ? "
                                                "ORDER BY product COLLATE NOCASE, rowid")
                                     .arg(kProductColumns),
                                 {category});
    QList<LibraryProduct> rows;
    while (q.next())
        rows << productOf(q);
    return rows;
}

std::optional<LibraryProduct> LibraryRepository::product(qint64 id) const {
    database::Statement q = exec(
        m_db, QStringLiteral("SELECT %1 FROM LIB_PRODUCT WHERE rowid = ?").arg(kProductColumns),
        {id});
    if (!q.next())
        return std::nullopt;
    return productOf(q);
}

Result LibraryRepository::addCategory(const QString& name) {
    database::Transaction t(m_db);
    if (count(QStringLiteral("SELECT count(*) FROM LIB_CATEGORY WHERE category = ?"), {name}) > 0)
        return Result::NameTaken;
    exec(m_db, QStringLiteral("INSERT INTO LIB_CATEGORY (category) VALUES (?)"), {name});
    t.commit();
    return Result::Done;
}

Result LibraryRepository::renameCategory(const QString& oldName, const QString& newName) {
    database::Transaction t(m_db);
    if (count(QStringLiteral("SELECT count(*) FROM LIB_CATEGORY WHERE category = ?"), {oldName}) ==
        0)
        return Result::NotFound;
    // The category's own name in other capitals is no clash.
    if (count(QStringLiteral("SELECT count(*) FROM LIB_CATEGORY WHERE category = ? "
                             "AND NOT category = ?"),
              {newName, oldName}) > 0)
        return Result::NameTaken;
    exec(m_db, QStringLiteral("UPDATE LIB_CATEGORY SET category = ? WHERE category = ?"),
         {newName, oldName});
    exec(m_db, QStringLiteral("UPDATE LIB_PRODUCT SET category = ? WHERE category = ?"),
         {newName, oldName});
    t.commit();
    return Result::Done;
}

Result LibraryRepository::removeCategory(const QString& name) {
    database::Transaction t(m_db);
    const database::Statement deleted =
        exec(m_db, QStringLiteral("DELETE FROM LIB_CATEGORY WHERE category = ?"), {name});
    if (deleted.rowsAffected() < 1)
        return Result::NotFound;
    exec(m_db, QStringLiteral("DELETE FROM LIB_PRODUCT WHERE category = ?"), {name});
    t.commit();
    return Result::Done;
}

Result LibraryRepository::addProduct(const QString& category, const QString& name, qint64* newId) {
    database::Transaction t(m_db);
    if (count(QStringLiteral("SELECT count(*) FROM LIB_PRODUCT WHERE category = ? "
                             "AND product = ? COLLATE NOCASE"),
              {category, name}) > 0)
        return Result::NameTaken;
    const database::Statement q =
        exec(m_db, QStringLiteral("INSERT INTO LIB_PRODUCT (category, product) VALUES (?, ?)"),
             {category, name});
    const qint64 id = q.lastInsertId();
    t.commit();
    if (newId)
        *newId = id;
    return Result::Done;
}

Result LibraryRepository::renameProduct(qint64 id, const QString& newName) {
    database::Transaction t(m_db);
    const std::optional<LibraryProduct> p = product(id);
    if (!p)
        return Result::NotFound;
    if (count(QStringLiteral("SELECT count(*) FROM LIB_PRODUCT WHERE category = ? "
                             "AND product = ? COLLATE NOCASE AND rowid <> ?"),
              {p->category, newName, id}) > 0)
        return Result::NameTaken;
    exec(m_db, QStringLiteral("UPDATE LIB_PRODUCT SET product = ? WHERE rowid = ?"), {newName, id});
    t.commit();
    return Result::Done;
}

Result LibraryRepository::removeProduct(qint64 id) {
    const database::Statement q =
        exec(m_db, QStringLiteral("DELETE FROM LIB_PRODUCT WHERE rowid = ?"), {id});
    return q.rowsAffected() < 1 ? Result::NotFound : Result::Done;
}

Result LibraryRepository::setImage(qint64 id, const QString& fileName) {
    const database::Statement q =
        exec(m_db, QStringLiteral("UPDATE LIB_PRODUCT SET Image = ? WHERE rowid = ?"),
             {fileName.isEmpty() ? QVariant() : QVariant(fileName), id});
    return q.rowsAffected() < 1 ? Result::NotFound : Result::Done;
}

bool LibraryRepository::imageInUse(const QString& fileName, qint64 except) const {
    return count(QStringLiteral("SELECT count(*) FROM LIB_PRODUCT WHERE Image = ? "
                                "COLLATE NOCASE AND rowid <> ?"),
                 {fileName, except}) > 0;
}
