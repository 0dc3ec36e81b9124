#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Holds a lock in the user's runtime folder for as long as the program runs; a second
// start finds the lock taken. The system lets the lock go when the process ends, however it
// ends, so a crash leaves nothing that keeps the next start out; the lock is not handed on to
// the programs started from this one.
//
// The first start also listens on a local socket beside the lock, which only the same user can
// reach; a second start sends it one fixed request, to come forward, and ends. Nothing else
// is read from the socket.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& lockName = QStringLiteral("tolvaster.lock"));
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool isFirst() const { return m_first; }
    static QString lockPath(const QString& lockName);
    static QString socketPath(const QString& lockName);

    // For a second start: asks the first one to come forward. False when it could not be
    // reached or did not confirm within the time.
    bool askFirstToComeForward(int timeoutMs = 3000) const;

    // The request a second start sends, and the first one's confirmation.
    static constexpr char kComeForward[] = "come-forward\n";
    static constexpr char kConfirmed[] = "ok\n";

Q_SIGNALS:
    // A second start asked the running program to come forward.
    void comeForwardAsked();

private:
    void listen();
    void readRequest(QLocalSocket* socket);

    QString m_lockName;
    int m_file = -1;
    bool m_first = false;
    QLocalServer* m_server = nullptr;
};
