#include "Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>

namespace database {

namespace {

AppError fileError(const QString& filePath, const QString& why) {
    return {AppError::DatabaseError,
            QStringLiteral("The database file \"%1\" cannot be opened: %2").arg(filePath, why)};
}

// An existing file must be empty or begin with the SQLite header.
void checkExistingFile(const QString& filePath) {
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly))
        throw fileError(filePath, QStringLiteral("it cannot be read."));
    const QByteArray head = f.read(16);
    if (!head.isEmpty() && head != QByteArray("SQLite format 3\0", 16))
        throw fileError(filePath, QStringLiteral("it is not a Tolvaster database."));
}

int userVersion(QSqlDatabase db) {
    QSqlQuery q = exec(db, QStringLiteral("PRAGMA user_version"));
    return q.next() ? q.value(0).toInt() : 0;
}

int tableCount(QSqlDatabase db) {
    QSqlQuery q = exec(db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    return q.next() ? q.value(0).toInt() : 0;
}

QString readResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(AppError::FileError, QStringLiteral("Missing built-in file %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

} // namespace

AppError errorOf(const QSqlQuery& q) {
    const QSqlError e = q.lastError();
    QString text = e.databaseText();
    if (text.isEmpty())
        text = e.text();
    return {AppError::DatabaseError, text};
}

QSqlQuery exec(QSqlDatabase db, const QString& sql, const QVariantList& values) {
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw errorOf(q);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw errorOf(q);
    return q;
}

void runScript(QSqlDatabase db, const QString& script) {
    QString statement;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--")) || trimmed.isEmpty())
            continue;
        statement += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            QSqlQuery q(db);
            if (!q.exec(statement))
                throw errorOf(q);
            statement.clear();
        }
    }
}

QSqlDatabase open(const QString& connectionName, const QString& filePath, const Schema& schema,
                  bool readOnly) {
    const bool exists = QFileInfo::exists(filePath);
    if (exists)
        checkExistingFile(filePath);
    else if (readOnly)
        throw fileError(filePath, QStringLiteral("the file is missing."));

    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(filePath);
    if (readOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        throw fileError(filePath, db.lastError().text());

    try {
        exec(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        const int version = userVersion(db);
        if (version == 0 && tableCount(db) == 0 && !readOnly) {
            Transaction t(db);
            for (const QString& script : schema.createFiles)
                runScript(db, readResource(script));
            exec(db, QStringLiteral("PRAGMA user_version = %1").arg(schema.version));
            t.commit();
        } else if (version > schema.version) {
            throw fileError(filePath,
                            QStringLiteral("it was written by a newer version of Tolvaster."));
        } else if (version == 0) {
            throw fileError(filePath, QStringLiteral("it is not a Tolvaster database."));
        }
    } catch (const AppError& e) {
        db.close();
        if (e.number() == AppError::DatabaseError && !e.description().contains(filePath))
            throw fileError(filePath, e.description());
        throw;
    }
    return db;
}

QSqlDatabase main() { return QSqlDatabase::database(kMain, false); }

Transaction::Transaction(QSqlDatabase db) : m_db(db) {
    if (!m_db.transaction())
        throw AppError(AppError::DatabaseError, m_db.lastError().text());
}

Transaction::~Transaction() {
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit() {
    if (!m_db.commit()) {
        const QString why = m_db.lastError().text();
        m_db.rollback();
        m_done = true;
        throw AppError(AppError::DatabaseError, why);
    }
    m_done = true;
}

} // namespace database
