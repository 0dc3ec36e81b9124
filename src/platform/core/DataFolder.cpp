#include "platform/core/DataFolder.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace dataFolder {

QString path() {
    QString dir = qEnvironmentVariable("TOLVASTER_HOME");
    if (dir.isEmpty())
        dir = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                  .filePath(QStringLiteral("Tolvaster"));
    QDir().mkpath(dir);
    return QDir::cleanPath(dir);
}

QString filePath(const QString& name) {
    return QDir(path()).filePath(plainFileName(name));
}

QString plainFileName(const QString& text) {
    QString name = text;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1).trimmed();
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    name.remove(QChar(0));
    return name;
}

QString fileNameFor(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            out += QLatin1Char('_');
        else if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            out += c;
    }
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    out.replace(dots, QStringLiteral("."));
    while (!out.isEmpty() && (out.front() == QLatin1Char('.') || out.front().isSpace()))
        out.remove(0, 1);
    // Common file systems take 255 bytes a name; 200 leave room for an extension.
    while (out.toUtf8().size() > 200) {
        out.chop(1);
        if (!out.isEmpty() && out.back().isHighSurrogate())
            out.chop(1);
    }
    return out.trimmed();
}

} // namespace dataFolder
