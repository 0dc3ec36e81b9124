#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <optional>

// Local stream sockets in Linux's abstract namespace. Their names are no files: no folder's
// path length or rights matter, and nothing is left behind when the process ends. Any local
// process can connect to such a name, so each end checks the other's user itself (peer()).
// Every socket here is non-blocking and closed on exec.
namespace localChannel {

using Clock = std::chrono::steady_clock;

// A socket listening on the name; -1 on failure, with errno set.
int listenOn(const QByteArray& name);

// A socket connected to the name; -1 on failure (nobody listens yet), with errno set.
int connectTo(const QByteArray& name);

// A connection taken from a listening socket; -1 when none is waiting.
int acceptFrom(int listening);

struct Peer {
    qint64 pid = 0;
    uint uid = 0;
};
// The process at the other end of a connected socket, as the system recorded it.
std::optional<Peer> peer(int socket);

// Writes all of the bytes before the deadline.
bool sendAll(int socket, const QByteArray& bytes, Clock::time_point deadline);

// Reads what has arrived; waits until the deadline for the first byte. An empty result with
// `ended` set means the connection is over (closed by the other end, or broken).
QByteArray receive(int socket, Clock::time_point deadline, bool* ended);

void close(int socket);

} // namespace localChannel
