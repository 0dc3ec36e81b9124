#include "DataFolder.h"

#include <QDir>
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

QString filePath(const QString& name) { return QDir(path()).filePath(plainFileName(name)); }

QString plainFileName(const QString& text) {
    QString name = text;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1).trimmed();
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    name.remove(QChar(0));
    return name;
}

} // namespace dataFolder
