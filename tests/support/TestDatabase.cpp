#include "TestDatabase.h"

#include "Database.h"
#include "DataFolder.h"
#include "MainDatabase.h"

#include <QFile>

namespace testDatabase {

QSqlDatabase openFresh() {
    close();
    QFile::remove(mainDatabase::filePath());
    return mainDatabase::open();
}

void close() { mainDatabase::close(); }

QSqlDatabase reopenReadOnly() {
    close();
    return database::open(database::kMain, mainDatabase::filePath(), mainDatabase::schema(), true);
}

void addProduct(const QString& name, int stations, int eqStation, double density, double wireDia,
                const QString& material) {
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO product_data (name, no_of_stations, "
                                  "equalizing_station, density, wire_dia, material) VALUES "
                                  "(?, ?, ?, ?, ?, ?)"),
                   {name, stations, eqStation, density, wireDia, material});
}

int count(const QString& sql, const QVariantList& values) {
    QSqlQuery q = database::exec(database::main(), sql, values);
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace testDatabase
