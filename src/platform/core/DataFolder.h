#pragma once

#include <QString>

// The program's own folder for its databases, the manual, library pictures and exports:
// $TOLVASTER_HOME when set, otherwise the user's application-data folder.
namespace dataFolder {

QString path();                         // created when missing
QString filePath(const QString& name);  // a plain file name inside the folder

// Reduces stored or typed text to a plain file name: no folder part, no "..".
// Returns an empty text when nothing usable remains.
QString plainFileName(const QString& text);

} // namespace dataFolder
