#pragma once

#include <QString>

// The program's own folder for its databases, the manual, library pictures and exports:
// $TOLVASTER_HOME when set, otherwise the user's application-data folder.
namespace dataFolder {

QString path();                        // created when missing
QString filePath(const QString& name); // a plain file name inside the folder

// Reduces stored or typed text to a plain file name: no folder part, no "..".
// Returns an empty text when nothing usable remains.
QString plainFileName(const QString& text);

// Turns a name that is not a path (a product's name) into a plain file name, keeping what it
// can: "/" and "\" become "_", control characters are dropped, runs of dots shrink to one,
// leading dots and blanks go, and the name is cut to a length every file system takes.
// Returns an empty text when nothing usable remains.
QString fileNameFor(const QString& name);

} // namespace dataFolder
