#include "ToolingDatabase.h"

#include "DataFolder.h"

namespace toolingDatabase {

namespace {

const QString kPrepareConnection = QStringLiteral("tooling-prepare");

void closeConnection(const QString& name) {
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

QString filePath() {
    return dataFolder::filePath(QStringLiteral("material.db"));
}

database::Schema schema(int version) {
    database::Schema schema;
    schema.version = version;
    const QStringList content = {QStringLiteral(":/sql/tooling_schema.sql"),
                                 QStringLiteral(":/sql/tooling_seed.sql")};
    schema.createFiles = content;
    // Every step replaces the whole content: the user never edits this file.
    for (int v = 2; v <= version; ++v)
        schema.upgrades.append({v, content});
    return schema;
}

void prepare(const QString& path, const database::Schema& data) {
    try {
        database::open(kPrepareConnection, path, data);
    } catch (...) {
        closeConnection(kPrepareConnection);
        throw;
    }
    closeConnection(kPrepareConnection);
}

QSqlDatabase open(const QString& path) {
    prepare(path);
    try {
        QSqlDatabase db = database::open(kConnection, path, schema(), true);
        // A file damaged inside, or one whose tables were changed, fails here already.
        for (const char* table : {"tooling_main", "material_composition", "material_properties"})
            database::exec(db,
                           QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(QLatin1String(table)));
        return db;
    } catch (const AppError& e) {
        close();
        if (e.description().contains(path))
            throw;
        throw AppError(AppError::DatabaseError,
                       QStringLiteral("The database file \"%1\" cannot be read: %2")
                           .arg(path, e.description()));
    }
}

QSqlDatabase connection() {
    return QSqlDatabase::database(kConnection, false);
}

void close() {
    closeConnection(kConnection);
}

} // namespace toolingDatabase
