#include "MainDatabase.h"

#include "DataFolder.h"
#include "Database.h"

namespace mainDatabase {

QString filePath() { return dataFolder::filePath(QStringLiteral("Tolvaster.db")); }

QSqlDatabase open() {
    database::Schema schema;
    schema.version = kSchemaVersion;
    schema.createFiles = {QStringLiteral(":/sql/main_schema.sql"),
                          QStringLiteral(":/sql/main_seed.sql")};
    return database::open(database::kMain, filePath(), schema);
}

void close() {
    {
        QSqlDatabase db = QSqlDatabase::database(database::kMain, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(database::kMain);
}

} // namespace mainDatabase
