#pragma once

#include <QSqlDatabase>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace database {

// A statement run straight on the SQLite handle of a Qt connection: every read and write of
// the program goes through it. Qt's own statements spend more on their bookkeeping for every
// bound value than SQLite spends on the work when hundreds of rows are written at once.
// Values go in and come out as Qt's SQLite driver gives and takes them; the statement takes
// part in the connection's transactions. Throws AppError with SQLite's message on failure.
//
// run() binds the values and runs the statement up to its first row, so a failure shows there
// as it does for a Qt query; next() then steps to each row in turn, from the first to the last.
class Statement {
public:
    Statement(QSqlDatabase db, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the values in order and runs the statement; it can be run again with others.
    Statement& run(const QVariantList& values = {});
    bool next();
    // A column of the current row: null, a 64-bit integer, a double, a string or bytes.
    QVariant value(int column) const;
    int columnCount() const;

    // Of the last run: the rows it changed, and the rowid of the row it inserted.
    qint64 rowsAffected() const { return m_rowsAffected; }
    qint64 lastInsertId() const { return m_lastInsertId; }

private:
    void bind(const QVariantList& values);
    // One step; true on a row, false at the end (the statement is then reset).
    bool step();
    [[noreturn]] void fail() const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    bool m_rowWaiting = false; // the first row, reached by run() and not yet read by next()
    qint64 m_rowsAffected = 0;
    qint64 m_lastInsertId = 0;
};

// Throws AppError unless the connection's SQLite handle can be used by this program: Qt's
// SQLite driver must call the very SQLite library this program calls. A Qt that carries its
// own copy of SQLite inside its driver fails here, at start, with a message that says so.
void checkDriverLibrary(QSqlDatabase db);

// Whether the shared object that holds `address` calls the same SQLite library as this program.
bool callsOurSqlite(const void* address);

} // namespace database
