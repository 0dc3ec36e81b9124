#pragma once

#include <QSqlDatabase>

// The main database file "Tolvaster.db" in the data folder, created from the built-in schema
// and seed data on first start.
namespace mainDatabase {

inline constexpr int kSchemaVersion = 1;
QString filePath();
// Opens the program's main connection; throws AppError naming the file when it cannot.
QSqlDatabase open();
void close();

} // namespace mainDatabase
