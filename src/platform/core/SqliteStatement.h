#pragma once

#include <QSqlDatabase>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace database {

// A statement run straight on the SQLite handle of a Qt connection, for the paths that move
// hundreds of rows at once (a station of the volume calculator): it binds and reads values
// without Qt's bookkeeping for every value, which costs more than SQLite's own work there.
// Values go in and come out as the connection's own statements give and take them, so rows
// written one way read back the same the other; it takes part in the connection's
// transactions. Throws AppError with SQLite's message on failure.
class SqliteStatement {
public:
    SqliteStatement(QSqlDatabase db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds the values in order and runs a statement that returns no rows.
    void run(const QVariantList& values);

    // Binds the values in order and starts a query; next() steps to each row in turn.
    void start(const QVariantList& values);
    bool next();
    // A column of the current row: null, a 64-bit integer, a double, a string or bytes.
    QVariant value(int column) const;

private:
    void bind(const QVariantList& values);
    [[noreturn]] void fail() const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace database
