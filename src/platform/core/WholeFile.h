#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Every file the program writes is written whole or not at all. The bytes go to a temporary
// file beside the target, which is flushed to the disk and closed, each step checked, and only
// then renamed over the target. On any failure the temporary file is removed and a file of the
// target's name is left as it was.
namespace wholeFile {

struct Failure {
    enum class Reason {
        NoRoom,     // the disk or the user's share of it is full, or the file is too large
        NotAllowed, // the folder may not be written to
        Other,
    };
    Reason reason = Reason::Other;
    QString systemText;       // the system's words for the error ("No space left on device")
    bool keptEarlier = false; // a file of the target's name was there and is unchanged
};

// Writes `bytes` as the file `path`; nullopt when the whole file is in place. A file replaced
// keeps its permissions.
std::optional<Failure> write(const QString& path, const QByteArray& bytes);

// The words for the user: which file was not written, why, what to do, and that an earlier
// file of that name is unchanged.
QString failureText(const QString& path, const Failure& failure);

} // namespace wholeFile
