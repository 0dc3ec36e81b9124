#pragma once

#include <QString>

// Holds a lock in the user's runtime folder for as long as the program runs; a second
// start finds the lock taken. The system lets the lock go when the process ends, however it
// ends, so a crash leaves nothing that keeps the next start out.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockName = QStringLiteral("tolvaster.lock"));
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool isFirst() const { return m_first; }
    static QString lockPath(const QString& lockName);

private:
    int m_file = -1;
    bool m_first = false;
};
