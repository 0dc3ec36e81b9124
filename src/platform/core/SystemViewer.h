#pragma once

#include <QString>
#include <functional>

// Hands a file to the program the desktop associates with it (a picture viewer, a PDF reader).
namespace systemViewer {

using Opener = std::function<bool(const QString& filePath)>;

// Replaces the way files are handed to the desktop (tests record them instead of launching
// anything) and returns the opener it replaces. An empty opener restores the desktop's.
Opener setOpener(Opener opener);

// Opens an existing file; false when there is no such file or the desktop refused it.
bool open(const QString& filePath);

} // namespace systemViewer
