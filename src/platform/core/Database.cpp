#include "platform/core/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace database {

namespace {

AppError fileError(const QString& filePath, const QString& why) {
    return {AppError::DatabaseError,
            QStringLiteral("The database file \"%1\" cannot be opened: %2").arg(filePath, why)};
}

// SQLite's own text for a result code, as its messages carry it.
bool says(const AppError& e, int sqliteCode) {
    return e.description().contains(QString::fromUtf8(sqlite3_errstr(sqliteCode)),
                                    Qt::CaseInsensitive);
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
    Statement q = exec(db, QStringLiteral("PRAGMA user_version"));
    return q.next() ? q.value(0).toInt() : 0;
}

int tableCount(QSqlDatabase db) {
    Statement q = exec(db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    return q.next() ? q.value(0).toInt() : 0;
}

QString readResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(AppError::FileError, QStringLiteral("Missing built-in file %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

void runScripts(QSqlDatabase db, const QStringList& files) {
    for (const QString& script : files)
        runScript(db, readResource(script));
}

void setUserVersion(QSqlDatabase db, int version) {
    exec(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
}

// The scripts of each step from `from` to schema.version, checked before anything is run.
QList<Upgrade> upgradeSteps(const Schema& schema, int from) {
    QList<Upgrade> steps;
    for (int to = from + 1; to <= schema.version; ++to) {
        const auto it = std::find_if(schema.upgrades.cbegin(), schema.upgrades.cend(),
                                     [to](const Upgrade& u) { return u.toVersion == to; });
        if (it == schema.upgrades.cend())
            throw AppError(AppError::DatabaseError,
                           QStringLiteral("no upgrade to version %1 is built in.").arg(to));
        steps.append(*it);
    }
    return steps;
}

void upgrade(QSqlDatabase db, const QString& filePath, const Schema& schema, int from) {
    const QList<Upgrade> steps = upgradeSteps(schema, from);
    if (!isWritable(db))
        throw fileError(filePath,
                        QStringLiteral("it was written by an older version of Tolvaster and must "
                                       "be upgraded, but it cannot be written. Make the file and "
                                       "its folder writable, then %1.")
                            .arg(schema.retryAdvice));
    // A step may rebuild a table; with foreign keys on, dropping the old table would delete
    // the rows that refer to it. They are checked as a whole before the commit instead.
    exec(db, QStringLiteral("PRAGMA foreign_keys = OFF"));
    Transaction t(db);
    for (const Upgrade& step : steps) {
        try {
            runScripts(db, step.files);
        } catch (const AppError& e) {
            throw fileError(filePath, QStringLiteral("its upgrade to version %1 failed, and it was "
                                                     "left as it was: %2")
                                          .arg(step.toVersion)
                                          .arg(e.description()));
        }
    }
    if (exec(db, QStringLiteral("PRAGMA foreign_key_check")).next())
        throw AppError(AppError::DatabaseError,
                       QStringLiteral("the upgrade left rows that refer to missing rows."));
    setUserVersion(db, schema.version);
    t.commit();
    exec(db, QStringLiteral("PRAGMA foreign_keys = ON"));
}

} // namespace

Statement exec(QSqlDatabase db, const QString& sql, const QVariantList& values) {
    Statement statement(db, sql);
    statement.run(values);
    return statement;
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
            exec(db, statement);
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
    if (!db.open()) {
        // SQLite's own text alone: the driver's adds nothing a user can act on.
        const QSqlError e = db.lastError();
        throw fileError(filePath, e.databaseText().isEmpty() ? e.text() : e.databaseText() + '.');
    }

    try {
        checkDriverLibrary(db);
        exec(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        const int version = userVersion(db);
        if (version == 0 && tableCount(db) == 0 && !readOnly) {
            Transaction t(db);
            runScripts(db, schema.createFiles);
            setUserVersion(db, schema.version);
            t.commit();
        } else if (version > schema.version) {
            throw fileError(filePath,
                            QStringLiteral("it was written by a newer version of Tolvaster."));
        } else if (version == 0) {
            throw fileError(filePath, QStringLiteral("it is not a Tolvaster database."));
        } else if (version < schema.version) {
            upgrade(db, filePath, schema, version);
        }
    } catch (const AppError& e) {
        db.close();
        if (isLocked(e))
            throw AppError(AppError::DatabaseError,
                           QStringLiteral("The database file \"%1\" is being used by another "
                                          "program, so Tolvaster cannot open it. Close the other "
                                          "program (or wait until it has finished), then %2.")
                               .arg(filePath, schema.retryAdvice));
        if (e.number() == AppError::DatabaseError && !e.description().contains(filePath))
            throw fileError(filePath, e.description());
        throw;
    }
    return db;
}

QSqlDatabase main() {
    return QSqlDatabase::database(kMain, false);
}

bool isLocked(const AppError& e) {
    return says(e, SQLITE_BUSY) || says(e, SQLITE_LOCKED);
}

bool isFull(const AppError& e) {
    return says(e, SQLITE_FULL);
}

bool isWritable(QSqlDatabase db) {
    // Writing the version it already has, then rolling back: SQLite refuses the write of a file
    // it cannot change, and a rolled-back write leaves the file as it was.
    try {
        const int version = userVersion(db);
        Transaction t(db);
        setUserVersion(db, version);
        return true;
    } catch (const AppError& e) {
        // Held by another program for now, which says nothing of the file itself.
        return isLocked(e);
    }
}

Transaction::Transaction(QSqlDatabase db) : m_db(db) {
    exec(m_db, QStringLiteral("BEGIN"));
}

Transaction::~Transaction() {
    if (!m_done)
        rollback();
}

void Transaction::rollback() noexcept {
    m_done = true;
    try {
        exec(m_db, QStringLiteral("ROLLBACK"));
    } catch (const AppError&) {
        // SQLite has already rolled the transaction back, or the connection is gone.
    }
}

void Transaction::commit() {
    try {
        exec(m_db, QStringLiteral("COMMIT"));
    } catch (const AppError&) {
        rollback();
        throw;
    }
    m_done = true;
}

} // namespace database
