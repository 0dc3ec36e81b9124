#pragma once

#include <QString>

// The tooling-material database "material.db" in the data folder: a file of its own beside the
// main database, read only by the program.
namespace toolingDatabase {

inline const QString kConnection = QStringLiteral("tooling");

QString filePath();

} // namespace toolingDatabase
