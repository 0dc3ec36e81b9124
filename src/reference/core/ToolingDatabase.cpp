#include "reference/core/ToolingDatabase.h"

#include "platform/core/DataFolder.h"

#include <QDir>
#include <QFileInfo>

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

// The file is built in its folder when it is missing: a folder that cannot be written is told
// as such, rather than as the database error that follows from it.
void checkFolderWritable(const QString& path) {
    const QFileInfo file(path);
    if (file.exists() || QFileInfo(file.absolutePath()).isWritable())
        return;
    throw AppError(AppError::FileError,
                   QStringLiteral("The tooling data \"%1\" cannot be built: the data folder "
                                  "\"%2\" cannot be written. Make the folder writable and open "
                                  "the table again.")
                       .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())));
}

// What the user can do about a tooling file that cannot be used: it holds only the program's
// own data, so one that exists in a writable folder can be deleted and built anew.
AppError withAdvice(const QString& path, const QString& why) {
    const QFileInfo file(path);
    QString text = why;
    if (file.exists() && QFileInfo(file.absolutePath()).isWritable())
        text += QStringLiteral("\n\nThe file holds only Tolvaster's own reference data: delete it "
                               "and open the table again to have it built anew.");
    return {AppError::DatabaseError, text};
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
    // The file is opened afresh with the table, so nothing needs a new start.
    schema.retryAdvice = QStringLiteral("open the table again");
    // Every step replaces the whole content: the user never edits this file.
    for (int v = 2; v <= version; ++v)
        schema.upgrades.append({v, content});
    return schema;
}

void prepare(const QString& path, const database::Schema& data) {
    checkFolderWritable(path);
    try {
        database::open(kPrepareConnection, path, data);
    } catch (const AppError& e) {
        closeConnection(kPrepareConnection);
        throw withAdvice(path, e.description());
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
            throw withAdvice(path, e.description());
        throw withAdvice(path, QStringLiteral("The tooling data \"%1\" cannot be read: %2")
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
