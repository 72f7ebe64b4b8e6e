#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport {

// A bare loopback TCP connection that sends exactly the bytes it is given,
// for requests no HTTP client library would write.
class RawConnection {
public:
    explicit RawConnection(int port) : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (_fd >= 0 && ::connect(_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(_fd);
            _fd = -1;
        }
    }
    ~RawConnection() {
        if (_fd >= 0) ::close(_fd);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool IsOpen() const { return _fd >= 0; }
    int Descriptor() const { return _fd; }

    // False once the peer has closed or reset the connection.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // Whether an answer (or the end of the connection) is waiting to be read.
    bool Readable(std::chrono::milliseconds wait) const {
        pollfd entry{_fd, POLLIN, 0};
        return ::poll(&entry, 1, static_cast<int>(wait.count())) > 0;
    }

    // Everything the server sends until it closes the connection, or until
    // `wait` passes without a byte; `closed` tells which.
    std::string ReadUntilClosed(std::chrono::milliseconds wait, bool* closed = nullptr) {
        std::string text;
        char chunk[4096];
        for (;;) {
            if (!Readable(wait)) break;
            const ssize_t got = ::recv(_fd, chunk, sizeof chunk, 0);
            if (got <= 0) {
                if (closed) *closed = true;
                return text;
            }
            text.append(chunk, static_cast<std::size_t>(got));
        }
        if (closed) *closed = false;
        return text;
    }

    // Appends what has arrived, without waiting; false once the peer has closed.
    bool ReadAvailable(std::string& text) {
        char chunk[4096];
        const ssize_t got = ::recv(_fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got > 0) text.append(chunk, static_cast<std::size_t>(got));
        return got > 0 || (got < 0 && errno == EAGAIN);
    }

    // The status of the first answer in `text`; 0 when there is none.
    static int StatusOf(const std::string& text) {
        if (!text.starts_with("HTTP/1.1 ") || text.size() < 12) return 0;
        return std::stoi(text.substr(9, 3));
    }

private:
    int _fd;
};

}  // namespace testsupport
