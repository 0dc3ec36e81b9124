#pragma once

#include "platform/core/Database.h"

#include <QSqlDatabase>

// The main database file "Tolvaster.db" in the data folder, created from the built-in schema
// and seed data on first start, and upgraded when it comes from an older version.
namespace mainDatabase {

// 2: TORX rows carry their dimensions (a, b, area, perim) and a display order (seq).
inline constexpr int kSchemaVersion = 2;
QString filePath();
// The scripts that create a new file and those that upgrade an older one.
database::Schema schema();
// Opens the program's main connection; throws AppError naming the file when it cannot.
QSqlDatabase open();
void close();

// What the user is told once at start-up when the file opened but changes cannot be saved in
// it; empty when they can.
QString readOnlyNotice(QSqlDatabase db = database::main());

} // namespace mainDatabase
