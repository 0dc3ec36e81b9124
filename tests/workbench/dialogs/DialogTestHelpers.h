#pragma once

#include "TestDatabase.h"
#include "platform/core/Database.h"

#include <QObject>
#include <QSqlRecord>
#include <QtGlobal>

// The control of a window by its objectName; a missing control ends the test run loudly.
template <class T> T* control(const QObject* parent, const char* name) {
    T* c = parent->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("control %s not found", name);
    return c;
}

// A whole table as text, to compare a table before and after an action.
inline QString tableDump(const QString& table) {
    database::Statement q = database::exec(
        database::main(), QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    QString dump;
    while (q.next()) {
        for (int i = 0; i < q.columnCount(); ++i)
            dump += q.value(i).toString() + QLatin1Char('|');
        dump += QLatin1Char('\n');
    }
    return dump;
}

// Replaces the seed materials with known rows.
inline void setMaterials(const QList<QVariantList>& rows) {
    database::exec(database::main(), QStringLiteral("DELETE FROM MATERIAL"));
    for (const QVariantList& r : rows)
        database::exec(database::main(),
                       QStringLiteral("INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       r);
}
