#include "workbench/core/MainDatabase.h"

#include "platform/core/DataFolder.h"

#include <QDir>

namespace mainDatabase {

QString filePath() {
    return dataFolder::filePath(QStringLiteral("Tolvaster.db"));
}

database::Schema schema() {
    database::Schema schema;
    schema.version = kSchemaVersion;
    // The built-in Torx sizes get their order and dimensions by designation, on a new file and
    // on an upgraded one alike.
    const QString torxSizes = QStringLiteral(":/sql/main_torx_sizes.sql");
    schema.createFiles = {QStringLiteral(":/sql/main_schema.sql"),
                          QStringLiteral(":/sql/main_seed.sql"), torxSizes};
    schema.upgrades = {{2, {QStringLiteral(":/sql/main_upgrade_2.sql"), torxSizes}}};
    return schema;
}

QSqlDatabase open() {
    return database::open(database::kMain, filePath(), schema());
}

void close() {
    {
        QSqlDatabase db = QSqlDatabase::database(database::kMain, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(database::kMain);
}

QString readOnlyNotice(QSqlDatabase db) {
    if (!db.isOpen() || database::isWritable(db))
        return {};
    return QStringLiteral("The database file \"%1\" is read-only: nothing you change in this "
                          "session can be saved.\n\nYou can look at products and calculations. "
                          "To change them, make the file and its folder writable, then start "
                          "Tolvaster again.")
        .arg(QDir::toNativeSeparators(db.databaseName()));
}

} // namespace mainDatabase
