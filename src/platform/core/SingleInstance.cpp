#include "platform/core/SingleInstance.h"

#include "platform/core/DataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A peer that does not send the request within this time is dropped.
constexpr int kRequestTimeoutMs = 2000;

QString besideTheLock(const QString& fileName) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = dataFolder::path();
    // One lock per data folder: two data folders are two separate workbenches.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(dataFolder::path().toUtf8(), QCryptographicHash::Md5)
            .toHex()
            .left(12));
    return QDir(dir).filePath(key + QLatin1Char('-') + fileName);
}

// Whether the process at the other end of a connected local socket runs as this user.
bool peerIsThisUser(const QLocalSocket* socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    const int fd = static_cast<int>(socket->socketDescriptor());
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

} // namespace

QString SingleInstance::lockPath(const QString& lockName) {
    return besideTheLock(lockName);
}

QString SingleInstance::socketPath(const QString& lockName) {
    return besideTheLock(lockName + QStringLiteral(".socket"));
}

SingleInstance::SingleInstance(const QString& lockName) : m_lockName(lockName) {
    // Close-on-exec: a program started from this one (the session bus's launcher that the
    // desktop libraries start, a calculator) must not keep the lock after this one ends.
    m_file = ::open(QFile::encodeName(lockPath(lockName)).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                    0600);
    // Only a lock that another start holds keeps this one out: without a lock to take the
    // program still starts, since keeping the user out would be worse than a second window.
    m_first = m_file < 0 || ::flock(m_file, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    if (m_first && m_file >= 0)
        listen();
}

SingleInstance::~SingleInstance() {
    // The socket goes first, while the lock still keeps a next start from making its own.
    delete m_server;
    if (m_file >= 0)
        ::close(m_file);
}

void SingleInstance::listen() {
    const QString path = socketPath(m_lockName);
    // Holding the lock, this start owns the name: a socket left by one that crashed goes.
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        // A second start then ends without bringing this one forward; nothing else is lost.
        delete m_server;
        m_server = nullptr;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!peerIsThisUser(socket)) {
                socket->abort();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, this,
                    [this, socket] { readRequest(socket); });
            QTimer::singleShot(kRequestTimeoutMs, socket, &QLocalSocket::abort);
            readRequest(socket);
        }
    });
}

// Reads the one request a connection may carry; anything else ends the connection unanswered.
void SingleInstance::readRequest(QLocalSocket* socket) {
    const QByteArray expected(kComeForward);
    if (socket->bytesAvailable() < expected.size()) {
        // The rest of the request is still on its way.
        if (!expected.startsWith(socket->peek(expected.size())))
            socket->abort();
        return;
    }
    const QByteArray request = socket->read(expected.size());
    if (request != expected || socket->bytesAvailable() > 0) {
        socket->abort();
        return;
    }
    socket->write(kConfirmed);
    socket->flush();
    socket->disconnectFromServer();
    Q_EMIT comeForwardAsked();
}

bool SingleInstance::askFirstToComeForward(int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(socketPath(m_lockName));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kComeForward);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    const QByteArray confirmed(kConfirmed);
    QByteArray answer;
    while (answer.size() < confirmed.size() && socket.waitForReadyRead(timeoutMs))
        answer += socket.readAll();
    return answer == confirmed;
}
