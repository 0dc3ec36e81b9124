#include "SystemViewer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace systemViewer {

namespace {

bool openWithDesktop(const QString& filePath) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

Opener& current() {
    static Opener opener = openWithDesktop;
    return opener;
}

} // namespace

Opener setOpener(Opener opener) {
    Opener previous = current();
    current() = opener ? std::move(opener) : Opener(openWithDesktop);
    return previous;
}

bool open(const QString& filePath) {
    if (!QFileInfo(filePath).isFile())
        return false;
    return current()(filePath);
}

} // namespace systemViewer
