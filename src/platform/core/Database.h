#pragma once

#include "platform/core/AppError.h"
#include "platform/core/Statement.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <optional>

// One named SQLite connection per database file.
namespace database {

inline const QString kMain = QStringLiteral("main");

// The scripts that bring a file of version toVersion - 1 to toVersion.
struct Upgrade {
    int toVersion = 0;
    QStringList files; // resource paths of SQL scripts, run in order
};

struct Schema {
    int version = 0;         // stored in PRAGMA user_version
    QStringList createFiles; // resource paths of SQL scripts run on a new file, in order
    QList<Upgrade> upgrades; // one per version above 1, up to version
    // What the user does once a file that must be upgraded has been made writable.
    QString retryAdvice = QStringLiteral("start Tolvaster again");
};

// Opens (and on first start creates) the database file. A file that exists but is not a
// readable SQLite database is never touched: the error names the file. A file of an older
// version is upgraded step by step in one transaction, so it is either fully upgraded or left
// as it was; one that needs an upgrade but cannot be written is refused untouched, and so is
// one of a newer version. A file that another program holds locked is told in words that say
// what to do. Throws AppError on failure.
QSqlDatabase open(const QString& connectionName, const QString& filePath, const Schema& schema,
                  bool readOnly = false);

QSqlDatabase main(); // the program's main connection

// Whether changes can be saved to the connection's file: false when it was opened read-only
// or the file (or its folder, where the journal goes) cannot be written; a file that another
// program holds for now counts as writable. Leaves the file as it is.
bool isWritable(QSqlDatabase db);

// Whether a failure is SQLite's: another connection holds the database (it gave up waiting),
// or the disk (or the file's largest size) leaves no room for it to grow.
bool isLocked(const AppError& e);
bool isFull(const AppError& e);

// Runs the statements of an SQL script (split at ";" ending a line).
void runScript(QSqlDatabase db, const QString& script);

// Prepares and runs a statement with bound values; its rows are read once with next().
// Throws AppError on failure.
Statement exec(QSqlDatabase db, const QString& sql, const QVariantList& values = {});

// Null for an empty optional.
template <class T> QVariant orNull(const std::optional<T>& v) {
    return v ? QVariant::fromValue(*v) : QVariant();
}

// All statements of a transaction or none: rolls back unless commit() was reached.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    void rollback() noexcept;

    QSqlDatabase m_db;
    bool m_done = false;
};

} // namespace database
