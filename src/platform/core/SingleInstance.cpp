#include "SingleInstance.h"

#include "DataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

QString SingleInstance::lockPath(const QString& lockName) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = dataFolder::path();
    // One lock per data folder: two data folders are two separate workbenches.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(dataFolder::path().toUtf8(), QCryptographicHash::Md5).toHex().left(12));
    return QDir(dir).filePath(key + QLatin1Char('-') + lockName);
}

SingleInstance::SingleInstance(const QString& lockName)
    : m_lock(std::make_unique<QLockFile>(lockPath(lockName))) {
    m_lock->setStaleLockTime(0);
    m_first = m_lock->tryLock(0);
}
