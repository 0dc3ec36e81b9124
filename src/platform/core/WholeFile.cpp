#include "platform/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wholeFile {

namespace {

Failure failureOf(int error, bool keptEarlier) {
    Failure f;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        f.reason = Failure::Reason::NoRoom;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        f.reason = Failure::Reason::NotAllowed;
        break;
    default:
        f.reason = Failure::Reason::Other;
    }
    f.systemText = QString::fromLocal8Bit(std::strerror(error));
    f.keptEarlier = keptEarlier;
    return f;
}

// Creates a new file of a name no one uses in `folder`, closed on exec so that no program
// started meanwhile holds it. The descriptor, or -1 with errno set.
int createTemporary(const QByteArray& folder, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.tolvaster-" +
               QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".part";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// Where the file system cannot flush a file (EINVAL), the data is as safe as it gets.
bool flushToDisk(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL;
}

} // namespace

std::optional<Failure> write(const QString& path, const QByteArray& bytes) {
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo named(path);
    const QFileInfo target(named.isSymLink() && named.exists() ? named.canonicalFilePath()
                                                               : named.absoluteFilePath());
    const QByteArray finalName = QFile::encodeName(target.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    struct stat earlier {};
    const bool existed = ::stat(finalName.constData(), &earlier) == 0;

    QByteArray temporary;
    const int fd = createTemporary(folder, temporary);
    if (fd < 0)
        return failureOf(errno, existed);

    const bool written = (!existed || ::fchmod(fd, earlier.st_mode & 07777) == 0) &&
                         writeAll(fd, bytes) && flushToDisk(fd);
    int error = written ? 0 : errno;
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && written)
        error = errno;
    if (error == 0 && std::rename(temporary.constData(), finalName.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return failureOf(error, existed);
    }

    // The new name is made lasting too; the file is already whole in its place, so a folder
    // that cannot be flushed is no failure.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return std::nullopt;
}

QString failureText(const QString& path, const Failure& failure) {
    const QString file = QDir::toNativeSeparators(path);
    QString text;
    switch (failure.reason) {
    case Failure::Reason::NoRoom:
        text = QStringLiteral("The file \"%1\" cannot be written: there is no room left for it "
                              "on the disk (%2).")
                   .arg(file, failure.systemText);
        break;
    case Failure::Reason::NotAllowed:
        text = QStringLiteral("The file \"%1\" cannot be written: its folder may not be written "
                              "to (%2).")
                   .arg(file, failure.systemText);
        break;
    case Failure::Reason::Other:
        text =
            QStringLiteral("The file \"%1\" cannot be written: %2.").arg(file, failure.systemText);
        break;
    }
    if (failure.keptEarlier)
        text += QStringLiteral("\nThe earlier file of that name is unchanged.");
    if (failure.reason == Failure::Reason::NoRoom)
        text += QStringLiteral("\nMake room on the disk and try again.");
    return text;
}

} // namespace wholeFile
