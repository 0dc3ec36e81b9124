#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Hands a file to the program the desktop associates with it (a picture viewer, a PDF reader).
namespace systemViewer {

// Starts a viewer for an existing file; false when no program could be started for it.
using Opener = std::function<bool(const QString& filePath)>;

// Replaces the way files are handed to the desktop (tests record them instead of launching
// anything) and returns the opener it replaces. An empty opener restores the desktop's.
Opener setOpener(Opener opener);

enum class Result {
    Opened,
    Missing,  // there is no such file
    NoViewer, // the file is there, but no program to show it was found or could be started
};

// Opens an existing file.
Result tryOpen(const QString& filePath);
// Opens an existing file; false when there is no such file or no viewer for it.
inline bool open(const QString& filePath) {
    return tryOpen(filePath) == Result::Opened;
}

// The desktop entries (file names such as "org.gnome.Evince.desktop") in the given
// applications folders, searched in order, whose MimeType list names one of the types. An
// entry that is not an application, or is marked Hidden, does not count; an entry in an
// earlier folder replaces one of the same name in a later folder.
QStringList handlersOf(const QStringList& mimeTypes, const QStringList& applicationFolders);

} // namespace systemViewer
