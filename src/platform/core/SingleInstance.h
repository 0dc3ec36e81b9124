#pragma once

#include <QObject>
#include <QString>

#include <memory>

class FolderLock;
class QSocketNotifier;

// One running program per data folder. The first start holds a lock on a file inside the
// folder, found by the folder's real path, so that every way of naming the folder (a link, a
// relative path) and every session meet the same lock; it lets go when the program ends,
// however it ends.
//
// The first start also listens on a local channel named by the user, the folder and its own
// process; a second start finds the holder of the lock, sends it one fixed request, to come
// forward, and ends. Only the same user's processes are answered, and a second start talks
// only to the process that holds the lock. Nothing else is read from the channel.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The data folder's lock; `folder` defaults to dataFolder::path().
    explicit SingleInstance(const QString& folder = {});
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Whether this start is the folder's program. True also where no lock can be had (a
    // read-only folder nobody holds), since keeping the user out would be worse.
    bool isFirst() const;
    const QString& folder() const { return m_folder; }

    // The first start: opens the channel. A failure is logged; the program runs on.
    bool listen();
    bool isListening() const { return m_listening >= 0; }

    enum class Answer {
        CameForward, // the running program confirmed
        NoAnswer,    // it holds the folder but did not confirm within the time
        Gone         // nobody holds the folder any more
    };
    // A second start: asks the holder of the folder to come forward.
    Answer askFirstToComeForward(int timeoutMs = 3000) const;

    static QString lockPath(const QString& folder);
    // The channel's name for the folder's program running as process `pid`.
    static QByteArray channelName(const QString& folder, qint64 pid);

    // The request a second start sends, and the first one's confirmation.
    static constexpr char kComeForward[] = "come-forward\n";
    static constexpr char kConfirmed[] = "ok\n";

Q_SIGNALS:
    // A second start asked the running program to come forward.
    void comeForwardAsked();

private:
    void acceptConnections();
    void serve(int connection);

    QString m_folder; // the real path
    std::unique_ptr<FolderLock> m_lock;
    int m_listening = -1;
    QSocketNotifier* m_notifier = nullptr;
};
