#include "platform/core/SingleInstance.h"

#include "platform/core/DataFolder.h"
#include "platform/core/FolderLock.h"
#include "platform/core/LocalChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <unistd.h>

namespace {

// A peer that does not send the whole request within this time is dropped.
constexpr int kRequestTimeoutMs = 2000;
// How often a second start looks again for a program that is still opening its channel.
constexpr int kRetryMs = 50;

QString realFolder(const QString& folder) {
    const QString path = folder.isEmpty() ? dataFolder::path() : folder;
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? QDir(path).absolutePath() : real;
}

} // namespace

QString SingleInstance::lockPath(const QString& folder) {
    return QDir(realFolder(folder)).filePath(QStringLiteral("Tolvaster.lock"));
}

QByteArray SingleInstance::channelName(const QString& folder, qint64 pid) {
    const QByteArray key =
        QCryptographicHash::hash(realFolder(folder).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return "tolvaster/" + QByteArray::number(::getuid()) + '/' + key + '/' +
           QByteArray::number(pid);
}

SingleInstance::SingleInstance(const QString& folder)
    : m_folder(realFolder(folder)), m_lock(std::make_unique<FolderLock>(lockPath(m_folder))) {
    if (m_lock->state() == FolderLock::State::Unavailable)
        qWarning("Tolvaster: no lock can be taken in the data folder %s; another start on it "
                 "will not be kept out",
                 qUtf8Printable(m_folder));
}

SingleInstance::~SingleInstance() {
    delete m_notifier;
    localChannel::close(m_listening);
}

bool SingleInstance::isFirst() const {
    return m_lock->state() != FolderLock::State::Taken;
}

bool SingleInstance::listen() {
    if (m_lock->state() != FolderLock::State::Held || isListening())
        return isListening();
    m_listening = localChannel::listenOn(channelName(m_folder, ::getpid()));
    if (m_listening < 0) {
        qWarning("Tolvaster: a second start cannot reach this program: %s", std::strerror(errno));
        return false;
    }
    m_notifier = new QSocketNotifier(m_listening, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections() {
    for (int connection; (connection = localChannel::acceptFrom(m_listening)) >= 0;) {
        const auto peer = localChannel::peer(connection);
        if (!peer || peer->uid != ::getuid()) {
            localChannel::close(connection);
            continue;
        }
        serve(connection);
    }
}

// Reads the one request a connection may carry; anything else ends the connection unanswered.
void SingleInstance::serve(int connection) {
    struct Session {
        int connection;
        QByteArray received;
        bool ended = false;
    };
    auto state = std::make_shared<Session>(Session{connection, {}});
    auto* session = new QObject(this);
    auto* readable = new QSocketNotifier(connection, QSocketNotifier::Read, session);
    const auto end = [state, session, readable] {
        if (state->ended)
            return;
        state->ended = true;
        readable->setEnabled(false);
        localChannel::close(state->connection);
        session->deleteLater();
    };
    QTimer::singleShot(kRequestTimeoutMs, session, end);
    connect(readable, &QSocketNotifier::activated, session, [this, state, end] {
        bool closed = false;
        state->received +=
            localChannel::receive(state->connection, localChannel::Clock::now(), &closed);
        const QByteArray expected(kComeForward);
        if (closed || state->received.size() > expected.size() ||
            !expected.startsWith(state->received)) {
            end();
            return;
        }
        if (state->received != expected)
            return; // the rest is still on its way
        const auto deadline =
            localChannel::Clock::now() + std::chrono::milliseconds(kRequestTimeoutMs);
        localChannel::sendAll(state->connection, kConfirmed, deadline);
        end();
        Q_EMIT comeForwardAsked();
    });
}

SingleInstance::Answer SingleInstance::askFirstToComeForward(int timeoutMs) const {
    using localChannel::Clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const QString lock = lockPath(m_folder);
    int connection = -1;
    qint64 holder = 0;
    // The holder may still be on its way to opening its channel.
    while (connection < 0) {
        holder = FolderLock::holder(lock);
        if (holder != 0)
            connection = localChannel::connectTo(channelName(m_folder, holder));
        if (connection >= 0 || Clock::now() >= deadline)
            break;
        QThread::msleep(kRetryMs);
    }
    if (connection < 0)
        return holder == 0 ? Answer::Gone : Answer::NoAnswer;

    // Only the holder of the lock, running as this user, is told anything.
    const auto peer = localChannel::peer(connection);
    QByteArray answer;
    if (peer && peer->uid == ::getuid() && peer->pid == holder &&
        localChannel::sendAll(connection, kComeForward, deadline)) {
        const QByteArray confirmed(kConfirmed);
        bool ended = false;
        while (answer.size() < confirmed.size() && !ended && Clock::now() < deadline)
            answer += localChannel::receive(connection, deadline, &ended);
    }
    localChannel::close(connection);
    return answer == kConfirmed ? Answer::CameForward : Answer::NoAnswer;
}
