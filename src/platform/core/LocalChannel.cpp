#include "platform/core/LocalChannel.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace localChannel {

namespace {

// The address of an abstract name: a leading zero byte, then the name, with no terminator.
socklen_t abstractAddress(const QByteArray& name, sockaddr_un* address) {
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    const size_t length = std::min<size_t>(name.size(), sizeof address->sun_path - 1);
    std::memcpy(address->sun_path + 1, name.constData(), length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

int newSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

int millisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long long>(0, left));
}

bool waitFor(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd watched{socket, events, 0};
        const int ready = ::poll(&watched, 1, millisecondsLeft(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

int listenOn(const QByteArray& name) {
    const int socket = newSocket();
    if (socket < 0)
        return -1;
    sockaddr_un address;
    const socklen_t length = abstractAddress(name, &address);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(socket, 8) != 0) {
        const int error = errno;
        ::close(socket);
        errno = error;
        return -1;
    }
    return socket;
}

int connectTo(const QByteArray& name) {
    const int socket = newSocket();
    if (socket < 0)
        return -1;
    sockaddr_un address;
    const socklen_t length = abstractAddress(name, &address);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        const int error = errno;
        ::close(socket);
        errno = error;
        return -1;
    }
    return socket;
}

int acceptFrom(int listening) {
    return ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
}

std::optional<Peer> peer(int socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return Peer{credentials.pid, credentials.uid};
}

bool sendAll(int socket, const QByteArray& bytes, Clock::time_point deadline) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(socket, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!waitFor(socket, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

QByteArray receive(int socket, Clock::time_point deadline, bool* ended) {
    *ended = false;
    char buffer[64];
    for (;;) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n > 0)
            return QByteArray(buffer, n);
        if (n == 0) {
            *ended = true;
            return {};
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN) {
            *ended = true;
            return {};
        }
        if (!waitFor(socket, POLLIN, deadline))
            return {};
    }
}

void close(int socket) {
    if (socket >= 0)
        ::close(socket);
}

} // namespace localChannel
