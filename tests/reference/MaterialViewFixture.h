#pragma once

// Tooling-material tables for the material-view tests: the program's own schema in a database
// of the test's, with records written by the test.
#include "platform/core/Database.h"

#include <QFile>
#include <QSqlDatabase>

namespace materialViewFixture {

// A Null text field.
inline const QVariant kNull = QVariant(QMetaType(QMetaType::QString));

// Opens an in-memory database under the connection name and creates the three tables.
inline QSqlDatabase open(const QString& connection) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open())
        return db;
    QFile schema(QStringLiteral(":/sql/tooling_schema.sql"));
    if (schema.open(QIODevice::ReadOnly))
        database::runScript(db, QString::fromUtf8(schema.readAll()));
    return db;
}

// id, standard, designation, number, C, Si, Mn, Cr, Mo, Ni, V, W, Co, seq
inline void addComposition(QSqlDatabase db, const QVariantList& values) {
    database::exec(db,
                   QStringLiteral("INSERT INTO material_composition VALUES "
                                  "(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   values);
}

// id, hardening, quench, tempering, hardness, seq
inline void addProperties(QSqlDatabase db, const QVariantList& values) {
    database::exec(db, QStringLiteral("INSERT INTO material_properties VALUES (?,?,?,?,?,?)"),
                   values);
}

} // namespace materialViewFixture
