#include "workbench/ui/ExternalPrograms.h"

#include <QProcess>
#include <QStandardPaths>

namespace externalPrograms {

QString findFirst(const QStringList& candidates) {
    for (const QString& name : candidates) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool start(const QString& program) {
    return !program.isEmpty() && QProcess::startDetached(program, {});
}

} // namespace externalPrograms
