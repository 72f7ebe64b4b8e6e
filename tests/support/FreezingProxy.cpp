/*
 * Relays bytes between TCP clients on a loopback port and a Unix socket, all from one background
 * thread that polls. Each accepted client is paired with its own connection to the Unix socket,
 * and the loop copies whatever arrives on one side to the other. The public calls only set atomic
 * flags and write to a wake pipe; the loop acts on the flags, so the list of pairs needs no lock.
 */
#include "tests/support/FreezingProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace testsupport {

namespace {

std::string QueryValue(const std::string& url, const std::string& key) {
    const std::size_t start = url.find(key + "=");
    if (start == std::string::npos) return "";
    const std::size_t value = start + key.size() + 1;
    // When no '&' follows, the count is huge and substr stops at the end of the URL.
    return url.substr(value, url.find('&', value) - value);
}

int ConnectUnix(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

}  // namespace

std::string FreezingProxy::SocketOf(const std::string& url) {
    // With host=/tmp and port=5433 this gives "/tmp/.s.PGSQL.5433".
    return QueryValue(url, "host") + "/.s.PGSQL." + QueryValue(url, "port");
}

FreezingProxy::FreezingProxy(std::string unixSocket) : _unixSocket(std::move(unixSocket)) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is left at 0, so the kernel picks a free one and getsockname tells which.
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 64) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe(_wake) != 0) {
        throw std::runtime_error("the proxy cannot listen");
    }
    _port = ntohs(address.sin_port);
    // Started last, because the loop uses the listener and the wake pipe at once.
    _thread = std::thread([this] { Loop(); });
}

FreezingProxy::~FreezingProxy() {
    _stopping = true;
    Wake();
    _thread.join();
    // Only after the join may another thread touch the pairs.
    DropAll();
    for (const int fd : {_listener, _wake[0], _wake[1]}) ::close(fd);
}

void FreezingProxy::Freeze() {
    _frozen = true;
    Wake();
}

void FreezingProxy::Thaw() {
    _thawing = true;
    _frozen = false;
    Wake();
}

void FreezingProxy::Wake() {
    const char byte = 0;
    // The byte stays in the pipe until read, so a wake sent just before the loop polls still ends
    // that poll.
    [[maybe_unused]] const ssize_t written = ::write(_wake[1], &byte, 1);
}

void FreezingProxy::Loop() {
    while (!_stopping) {
        if (_thawing.exchange(false)) DropAll();
        // Read once per round: the same value must decide both what is watched and whether the
        // pairs' entries are looked up below.
        const bool frozen = _frozen;
        std::vector<pollfd> watched = {{_wake[0], POLLIN, 0}, {_listener, POLLIN, 0}};
        if (!frozen) {
            for (const Pair& pair : _pairs) {
                watched.push_back({pair.client, POLLIN, 0});
                watched.push_back({pair.server, POLLIN, 0});
            }
        }
        if (::poll(watched.data(), watched.size(), -1) < 0) continue;
        if (watched[0].revents) {
            std::array<char, 64> drained;
            [[maybe_unused]] const ssize_t read = ::read(_wake[0], drained.data(), drained.size());
        }
        if (!frozen) {
            std::vector<Pair> open;
            for (std::size_t i = 0; i < _pairs.size(); ++i) {
                const Pair pair = _pairs[i];
                // Pair i has entries 2 + 2i and 3 + 2i, so pair 1 has 4 and 5. A hang-up or error
                // also sets revents, and the read in Pass then ends the pair.
                const bool alive = (!watched[2 + 2 * i].revents || Pass(pair.client, pair.server)) &&
                    (!watched[3 + 2 * i].revents || Pass(pair.server, pair.client));
                if (alive) {
                    open.push_back(pair);
                } else {
                    ::close(pair.client);
                    ::close(pair.server);
                }
            }
            _pairs = std::move(open);
        }
        if (watched[1].revents) Accept();  // after the pairs polled: the new one was not
    }
}

// Runs while frozen too, so a new client is connected through but gets no bytes.
void FreezingProxy::Accept() {
    const int client = ::accept(_listener, nullptr, nullptr);
    if (client < 0) return;
    const int server = ConnectUnix(_unixSocket);
    if (server < 0) {
        ::close(client);
        return;
    }
    _pairs.push_back({client, server});
}

bool FreezingProxy::Pass(int from, int to) {
    std::array<char, 16 * 1024> buffer;
    // One read per call is enough: poll reports the socket again while bytes remain.
    const ssize_t read = ::read(from, buffer.data(), buffer.size());
    if (read <= 0) return false;
    for (ssize_t sent = 0; sent < read;) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // end the test process.
        const ssize_t written = ::send(to, buffer.data() + sent, static_cast<std::size_t>(read - sent), MSG_NOSIGNAL);
        if (written <= 0) return false;
        sent += written;
    }
    return true;
}

void FreezingProxy::DropAll() {
    for (const Pair& pair : _pairs) {
        ::close(pair.client);
        ::close(pair.server);
    }
    _pairs.clear();
}

}  // namespace testsupport
