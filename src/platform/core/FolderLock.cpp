#include "platform/core/FolderLock.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The files this process holds a lock on.
QMutex heldMutex;
QSet<QString> heldHere;

flock wholeFile(short type) {
    flock range{};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 0;
    return range;
}

} // namespace

FolderLock::FolderLock(const QString& filePath) : m_path(filePath) {
    QMutexLocker guard(&heldMutex);
    // Opening and closing the file again here would drop this process's own lock on it.
    if (heldHere.contains(m_path)) {
        m_state = State::Taken;
        return;
    }
    m_file = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_file < 0) {
        guard.unlock();
        // A read-only folder: the lock cannot be taken, but one held there still counts.
        if (holder(m_path) != 0)
            m_state = State::Taken;
        return;
    }
    flock range = wholeFile(F_WRLCK);
    if (::fcntl(m_file, F_SETLK, &range) != 0) {
        ::close(m_file);
        m_file = -1;
        m_state = (errno == EACCES || errno == EAGAIN) ? State::Taken : State::Unavailable;
        return;
    }
    heldHere.insert(m_path);
    m_state = State::Held;
}

FolderLock::~FolderLock() {
    if (m_state != State::Held)
        return;
    const QMutexLocker guard(&heldMutex);
    heldHere.remove(m_path);
    ::close(m_file);
}

qint64 FolderLock::holder(const QString& filePath) {
    {
        const QMutexLocker guard(&heldMutex);
        if (heldHere.contains(filePath))
            return ::getpid();
    }
    const int file = ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    flock range = wholeFile(F_WRLCK);
    const bool asked = ::fcntl(file, F_GETLK, &range) == 0;
    ::close(file);
    return asked && range.l_type != F_UNLCK ? range.l_pid : 0;
}
