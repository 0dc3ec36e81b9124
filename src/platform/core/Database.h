#pragma once

#include "AppError.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// One named SQLite connection per database file.
namespace database {

inline const QString kMain = QStringLiteral("main");

struct Schema {
    int version = 0;          // stored in PRAGMA user_version
    QStringList createFiles;  // resource paths of SQL scripts run on a new file, in order
};

// Opens (and on first start creates) the database file. A file that exists but is not a
// readable SQLite database is never touched: the error names the file.
// Throws AppError on failure.
QSqlDatabase open(const QString& connectionName, const QString& filePath, const Schema& schema,
                  bool readOnly = false);

QSqlDatabase main();  // the program's main connection

// Runs the statements of an SQL script (split at ";" ending a line).
void runScript(QSqlDatabase db, const QString& script);

// Prepares and runs a statement with bound values; throws AppError on failure.
QSqlQuery exec(QSqlDatabase db, const QString& sql, const QVariantList& values = {});

// Null for an empty optional.
template <class T> QVariant orNull(const std::optional<T>& v) {
    return v ? QVariant::fromValue(*v) : QVariant();
}

AppError errorOf(const QSqlQuery& q);

// All statements of a transaction or none: rolls back unless commit() was reached.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    QSqlDatabase m_db;
    bool m_done = false;
};

} // namespace database
