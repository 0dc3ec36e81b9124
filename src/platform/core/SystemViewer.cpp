#include "platform/core/SystemViewer.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

namespace systemViewer {

namespace {

// The keys of a desktop entry's [Desktop Entry] group that decide whether it opens a type.
struct DesktopEntry {
    QStringList mimeTypes;
    bool application = false;
    bool hidden = false;
};

DesktopEntry readEntry(const QString& path) {
    DesktopEntry entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    QTextStream in(&file);
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("MimeType"))
            entry.mimeTypes = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        else if (key == QLatin1String("Type"))
            entry.application = value == QLatin1String("Application");
        else if (key == QLatin1String("Hidden"))
            entry.hidden = value == QLatin1String("true");
    }
    return entry;
}

// The file's type and its aliases.
QStringList typesOf(const QString& filePath) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(filePath);
    return QStringList{type.name()} + type.aliases();
}

bool openWithDesktop(const QString& filePath) {
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    if (handlersOf(typesOf(filePath), folders).isEmpty())
        return false;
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

Result tryOpen(const QString& filePath) {
    if (!QFileInfo(filePath).isFile())
        return Result::Missing;
    return current()(filePath) ? Result::Opened : Result::NoViewer;
}

QStringList handlersOf(const QStringList& mimeTypes, const QStringList& applicationFolders) {
    QStringList found;
    // An entry in an earlier folder (the user's) hides one of the same name in a later one.
    QSet<QString> seen;
    for (const QString& folder : applicationFolders) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString id = QFileInfo(path).fileName();
            if (seen.contains(id))
                continue;
            seen.insert(id);
            const DesktopEntry entry = readEntry(path);
            if (!entry.application || entry.hidden)
                continue;
            for (const QString& type : mimeTypes)
                if (entry.mimeTypes.contains(type)) {
                    found.append(id);
                    break;
                }
        }
    }
    return found;
}

} // namespace systemViewer
