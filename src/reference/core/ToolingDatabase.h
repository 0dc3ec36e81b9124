#pragma once

#include "platform/core/Database.h"

#include <QSqlDatabase>
#include <QString>

// The tooling-material database "material.db": a file of its own beside the main database,
// holding the program's own reference data (the tooling-material table and the composition
// and heat treatment of each grade). The windows only read it.
namespace toolingDatabase {

inline const QString kConnection = QStringLiteral("tooling");

// The version of the built-in data (PRAGMA user_version). Raise it whenever tooling_schema.sql
// or tooling_seed.sql change: a file of an older version then gets the new content.
inline constexpr int kDataVersion = 4;

QString filePath();

// The scripts that build the file's content for a data version; the same scripts replace the
// content of a file of an older version (the schema drops the old tables first).
database::Schema schema(int version = kDataVersion);

// Creates the file from the built-in data on first use, or replaces its content when the
// built-in data is newer than the file's. A file of the current version is left untouched.
// Throws AppError with a message for the user: a missing file whose folder cannot be written
// names the folder; a file that cannot be read, is not a tooling database or cannot be
// written when it must be is named, with what the user can do about it.
void prepare(const QString& path = filePath(), const database::Schema& data = schema());

// prepare(), then opens the read-only connection kConnection and checks that the three tables
// can be read. Throws AppError with a message for the user.
QSqlDatabase open(const QString& path = filePath());

QSqlDatabase connection(); // the open connection, or an invalid one
void close();

} // namespace toolingDatabase
