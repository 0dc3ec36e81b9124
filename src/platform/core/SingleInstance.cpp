#include "platform/core/SingleInstance.h"

#include "platform/core/DataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString SingleInstance::lockPath(const QString& lockName) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = dataFolder::path();
    // One lock per data folder: two data folders are two separate workbenches.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(dataFolder::path().toUtf8(), QCryptographicHash::Md5)
            .toHex()
            .left(12));
    return QDir(dir).filePath(key + QLatin1Char('-') + lockName);
}

SingleInstance::SingleInstance(const QString& lockName) {
    m_file = ::open(QFile::encodeName(lockPath(lockName)).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                    0600);
    // Only a lock that another start holds keeps this one out: without a lock to take the
    // program still starts, since keeping the user out would be worse than a second window.
    m_first = m_file < 0 || ::flock(m_file, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

SingleInstance::~SingleInstance() {
    if (m_file >= 0)
        ::close(m_file);
}
