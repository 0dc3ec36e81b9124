#include "ManualInstaller.h"

#include "DataFolder.h"

#include <QFile>
#include <QSaveFile>

namespace manualInstaller {

Result installFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Result::Failed;
    const QByteArray content = in.readAll();

    QFile existing(target);
    if (existing.open(QIODevice::ReadOnly)) {
        const bool same = existing.size() == content.size() && existing.readAll() == content;
        existing.close();
        if (same)
            return Result::Unchanged;
    }

    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        return Result::Failed;
    return Result::Copied;
}

Result install() {
    return installFile(kBuiltIn, dataFolder::filePath(kFileName));
}

} // namespace manualInstaller
