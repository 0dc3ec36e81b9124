#pragma once

#include <QLockFile>
#include <memory>

// Holds a lock in the user's runtime folder for as long as the program runs; a second
// start finds the lock taken.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockName = QStringLiteral("tolvaster.lock"));
    bool isFirst() const { return m_first; }
    static QString lockPath(const QString& lockName);

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_first = false;
};
