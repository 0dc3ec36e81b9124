#include "workbench/core/ProductRepository.h"

#include "platform/core/Numbers.h"

using database::exec;

namespace {

const QString kColumns = QStringLiteral(
    "name, no_of_stations, equalizing_station, density, wire_dia, material, company, machine, "
    "partno, designer");

const QString kShapeColumns =
    QStringLiteral("station, section_no, cavity, code, d1, d2, height, radius, angle, volume");

const QString kLoadColumns = QStringLiteral(
    "srno, operation, v1, v2, v3, v4, v5, v6, v7, v8, dc1, dc2, dc3, dc4, dc5, dc6, dc7, sc1, "
    "sc2, sc3, sc4, sc5");

QVariantList values(const ProductRecord& p) {
    return {p.name,    p.no_of_stations, p.equalizing_station,
            p.density, p.wire_dia,       p.material,
            p.company, p.machine,        p.partno,
            p.designer};
}

} // namespace

QStringList ProductRepository::names() const {
    database::Statement q =
        exec(m_db, QStringLiteral("SELECT name FROM product_data ORDER BY name"));
    QStringList result;
    while (q.next())
        result << q.value(0).toString();
    return result;
}

std::optional<ProductRecord> ProductRepository::find(const QString& name) const {
    database::Statement q =
        exec(m_db,
             QStringLiteral("SELECT %1 FROM product_data WHERE name = ? ORDER BY rowid LIMIT 1")
                 .arg(kColumns),
             {name});
    if (!q.next())
        return std::nullopt;
    ProductRecord p;
    p.name = q.value(0).toString();
    p.no_of_stations = q.value(1);
    p.equalizing_station = q.value(2);
    p.density = q.value(3);
    p.wire_dia = q.value(4);
    p.material = q.value(5);
    p.company = q.value(6);
    p.machine = q.value(7);
    p.partno = q.value(8);
    p.designer = q.value(9);
    return p;
}

bool ProductRepository::nameTaken(const QString& name, const QString& except) const {
    database::Statement q =
        except.isEmpty()
            ? exec(m_db, QStringLiteral("SELECT count(*) FROM product_data WHERE name = ?"), {name})
            : exec(m_db,
                   QStringLiteral("SELECT count(*) FROM product_data WHERE name = ? "
                                  "AND name <> ?"),
                   {name, except});
    return q.next() && q.value(0).toInt() > 0;
}

void ProductRepository::insert(const ProductRecord& product) {
    exec(m_db,
         QStringLiteral("INSERT INTO product_data (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
             .arg(kColumns),
         values(product));
}

void ProductRepository::update(const QString& oldName, const ProductRecord& product) {
    database::Transaction t(m_db);
    QVariantList v = values(product);
    v << oldName;
    const database::Statement updated =
        exec(m_db,
             QStringLiteral("UPDATE product_data SET name = ?, no_of_stations = ?, "
                            "equalizing_station = ?, density = ?, wire_dia = ?, material = ?, "
                            "company = ?, machine = ?, partno = ?, designer = ? WHERE name = ?"),
             v);
    if (updated.rowsAffected() < 1)
        throw AppError(AppError::DatabaseError,
                       QStringLiteral("The product \"%1\" no longer exists.").arg(oldName));
    if (product.name != oldName) {
        exec(m_db, QStringLiteral("UPDATE shape_data SET name = ? WHERE name = ?"),
             {product.name, oldName});
        exec(m_db, QStringLiteral("UPDATE LOAD_PRESS SET name = ? WHERE name = ?"),
             {product.name, oldName});
    }
    t.commit();
}

void ProductRepository::remove(const QString& name) {
    database::Transaction t(m_db);
    exec(m_db, QStringLiteral("DELETE FROM shape_data WHERE name = ?"), {name});
    exec(m_db, QStringLiteral("DELETE FROM LOAD_PRESS WHERE name = ?"), {name});
    exec(m_db, QStringLiteral("DELETE FROM product_data WHERE name = ?"), {name});
    t.commit();
}

void ProductRepository::clone(const QString& name, const QString& newName) {
    database::Transaction t(m_db);
    const QString productColumns = kColumns.mid(kColumns.indexOf(QLatin1Char(',')) + 1);
    exec(m_db,
         QStringLiteral("INSERT INTO product_data (%1) SELECT ?, %2 FROM product_data WHERE "
                        "name = ?")
             .arg(kColumns, productColumns),
         {newName, name});
    exec(m_db,
         QStringLiteral("INSERT INTO shape_data (name, %1) SELECT ?, %1 FROM shape_data WHERE "
                        "name = ? ORDER BY rowid")
             .arg(kShapeColumns),
         {newName, name});
    exec(m_db,
         QStringLiteral("INSERT INTO LOAD_PRESS (name, %1) SELECT ?, %1 FROM LOAD_PRESS WHERE "
                        "name = ? ORDER BY rowid")
             .arg(kLoadColumns),
         {newName, name});
    t.commit();
}

CurrentProduct toCurrentProduct(const ProductRecord& product) {
    CurrentProduct c;
    c.gProdName = product.name;
    c.gNoOfStations = product.no_of_stations;
    if (product.equalizing_station.isNull())
        throw AppError::invalidUseOfNull();
    const auto eq = numbers::fromVariant(product.equalizing_station);
    if (!eq)
        throw AppError(AppError::TypeMismatch, QStringLiteral("Type mismatch"));
    const auto eq16 = numbers::toInt16(*eq);
    if (!eq16)
        throw AppError::overflow();
    c.gEqStation = *eq16;
    c.gDensity = product.density;
    if (product.wire_dia.isNull())
        throw AppError::invalidUseOfNull();
    const auto dia = numbers::fromVariant(product.wire_dia);
    if (!dia)
        throw AppError(AppError::TypeMismatch, QStringLiteral("Type mismatch"));
    c.gWireDia = static_cast<float>(*dia);
    c.gProdMaterial = product.material.isNull() ? QString() : product.material.toString();
    return c;
}
