#pragma once

#include <QString>
#include <QtGlobal>

// An exclusive lock on one file, held for as long as this object lives.
//
// It is a POSIX record lock, which belongs to the process: the system lets it go when the
// process ends, however it ends, and a child process never holds it, not even one forked and
// never executing another program. Two locks on one file in one process are told apart here,
// since the system would grant both (and closing the second file would drop the first).
class FolderLock {
public:
    explicit FolderLock(const QString& filePath);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class State {
        Held,       // this object holds the lock
        Taken,      // another holder has it
        Unavailable // the file cannot be made or opened for writing (a read-only folder)
    };
    State state() const { return m_state; }

    // The process that holds the lock; 0 when nobody does or the system does not tell.
    static qint64 holder(const QString& filePath);

private:
    QString m_path;
    int m_file = -1;
    State m_state = State::Unavailable;
};
