#pragma once

#include "BenchStations.h"
#include "platform/core/Database.h"
#include "volume/core/ShapeRepository.h"
#include "workbench/core/CurrentProduct.h"
#include "workbench/core/MainDatabase.h"
#include "workbench/core/ProductRepository.h"

#include <QTemporaryDir>

namespace bench {

// Opens the main database in `home`, a folder that goes away after the run; ends the run when
// it cannot be opened.
inline void openMainDatabase(const QTemporaryDir& home) {
    qputenv("TOLVASTER_HOME", home.path().toLocal8Bit());
    try {
        mainDatabase::open();
    } catch (const AppError& e) {
        qFatal("bench database: %s", qPrintable(e.description()));
    }
}

// Adds a product of steel (density 7.85e-6, bar 12.5) with the given stations to the open
// main database, writes `rows` as new rows of station `filled` and makes it the current
// product. A product already added is only made current.
inline void addCurrentProduct(const QString& name, int stations, int equalizing, int filled,
                              QList<volume::ShapeRow> rows) {
    if (const auto added = ProductRepository().find(name)) {
        currentProduct() = toCurrentProduct(*added);
        return;
    }
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO product_data (name, no_of_stations, "
                                  "equalizing_station, density, wire_dia) VALUES "
                                  "(?, ?, ?, 7.85e-6, 12.5)"),
                   {name, stations, equalizing});
    for (volume::ShapeRow& r : rows)
        r.rowid = 0;
    volume::ShapeRepository().save(name, filled, rows, {});
    currentProduct() = toCurrentProduct(*ProductRepository().find(name));
}

} // namespace bench
