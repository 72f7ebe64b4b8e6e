/*
 * Accepts client connections on a loopback port and relays their HTTP messages to the server,
 * applying fault rules on the way. One thread accepts, and each client connection gets a thread
 * that reads a request, asks the rules, fetches the server's answer and sends back all, part or
 * none of it. The rules, the log of forwarded paths and the lists of clients and threads are
 * shared under one mutex, while the stop flag is atomic. Waiting threads poll in short steps so
 * they notice that flag.
 */
#include "tests/support/FaultingProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace testsupport {

namespace {

// Also the longest an idle wait goes on before the thread looks at the stop flag again.
constexpr int POLL_MILLISECONDS = 50;
constexpr std::string_view HEADER_END = "\r\n\r\n";

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Repeats because send may take only part of the bytes. MSG_NOSIGNAL turns a write to a closed
// connection into an error return; without it SIGPIPE would end the test process.
bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Header names ignore case in HTTP, so the search runs on a lower-case copy. The leading line
// break keeps a longer name that merely ends in content-length from matching. Without the header
// the body counts as empty.
std::size_t ContentLength(std::string_view headers) {
    std::string lower(headers);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t at = lower.find("\r\ncontent-length:");
    if (at == std::string::npos) return 0;
    // 17 is the length of the searched text, two line-break characters and "content-length:";
    // stoul skips the space after it.
    return std::stoul(lower.substr(at + 17));
}

// One whole HTTP message from `fd` (headers and a Content-Length body), with
// what came after it left in `buffer`; none when the peer closed first or
// `stopping` was set.
std::optional<std::string> ReadMessage(int fd, std::string& buffer, const std::atomic<bool>& stopping) {
    for (;;) {
        // The buffer is checked before the socket, since an earlier read may already have brought
        // the whole next message. With headers ending at 100 and a length of 20, the message is
        // 100 + 4 + 20 = 124 bytes.
        const std::size_t end = buffer.find(HEADER_END);
        if (end != std::string::npos) {
            const std::size_t size = end + HEADER_END.size() + ContentLength(std::string_view(buffer).substr(0, end));
            if (buffer.size() >= size) {
                std::string message = buffer.substr(0, size);
                buffer.erase(0, size);
                return message;
            }
        }
        pollfd entry{fd, POLLIN, 0};
        if (stopping) return std::nullopt;
        if (::poll(&entry, 1, POLL_MILLISECONDS) <= 0) continue;
        char chunk[8192];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) return std::nullopt;
        buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

// The text between the first space and the next space or question mark: "GET /player?x=1 HTTP/1.1"
// gives "/player", so rules match without the query.
std::string PathOf(std::string_view request) {
    const std::size_t start = request.find(' ') + 1;
    const std::size_t end = request.find_first_of(" ?", start);
    return std::string(request.substr(start, end - start));
}

// Returns nothing when connecting, sending or reading fails. The socket is closed on each of these
// paths.
std::optional<std::string> Exchange(int serverPort, const std::string& request, const std::atomic<bool>& stopping) {
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(serverPort);
    std::optional<std::string> answer;
    if (server >= 0 && ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        SendAll(server, request)) {
        std::string buffer;
        answer = ReadMessage(server, buffer, stopping);
    }
    if (server >= 0) ::close(server);
    return answer;
}

// The length is taken from the body itself, so the client can tell where the answer ends and keep
// the connection open.
std::string StatusAnswer(int status) {
    const std::string body = "{\"error\":\"injected by the test's proxy\"}";
    return "HTTP/1.1 " + std::to_string(status) +
        " Injected\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
        body;
}

}  // namespace

FaultingProxy::FaultingProxy(int serverPort) : _serverPort(serverPort) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int reuse = 1;
    ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    // Port 0 lets the system pick a free port, which getsockname then reads back. If a step fails,
    // the port stays 0.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (::bind(_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(_listener, 64) == 0 && ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        _port = ntohs(address.sin_port);
    }
    // Started last, when the listener and the port are already set.
    _acceptor = std::thread([this] { AcceptLoop(); });
}

FaultingProxy::~FaultingProxy() {
    _stopping = true;
    // Once the acceptor has ended, no client or thread can be added to the lists handled below.
    _acceptor.join();
    ::close(_listener);
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(_mutex);
        // Wakes threads blocked on a client; they still close the descriptors themselves.
        for (const int client : _clients) ::shutdown(client, SHUT_RDWR);
        threads = std::move(_threads);
    }
    // Joined without the mutex, because a finishing Serve needs it to remove its client. Holding
    // it here would deadlock.
    for (std::thread& thread : threads) thread.join();
}

void FaultingProxy::Add(Rule rule) {
    std::lock_guard lock(_mutex);
    _rules.push_back(std::move(rule));
}

int FaultingProxy::Forwarded(std::string_view pathEnd) const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_forwarded.begin(), _forwarded.end(),
                                          [&](const std::string& path) { return path.ends_with(pathEnd); }));
}

void FaultingProxy::AcceptLoop() {
    while (!_stopping) {
        pollfd entry{_listener, POLLIN, 0};
        if (::poll(&entry, 1, POLL_MILLISECONDS) <= 0) continue;
        const int client = ::accept(_listener, nullptr, nullptr);
        if (client < 0) continue;
        // Client and thread are listed under one lock, so the new thread can't remove its client
        // before both are in place.
        std::lock_guard lock(_mutex);
        _clients.push_back(client);
        _threads.emplace_back([this, client] { Serve(client); });
    }
}

// Handles requests on one client connection in turn until the client leaves, a send fails, the
// server gives no answer or a fault closes it. The buffer lives across requests, so bytes read
// ahead are kept for the next.
void FaultingProxy::Serve(int client) {
    std::string buffer;
    bool open = true;
    while (open) {
        const std::optional<std::string> request = ReadMessage(client, buffer, _stopping);
        if (!request) break;
        const std::string path = PathOf(*request);
        const std::optional<Rule> rule = Take(path);
        if (rule && rule->fault == Fault::Status) {
            // An injected status leaves the connection usable, and the request isn't counted
            // because it never went to the server.
            open = SendAll(client, StatusAnswer(rule->status));
            continue;
        }
        const std::optional<std::string> answer = Exchange(_serverPort, *request, _stopping);
        if (!answer) break;
        // Counted before the client gets its answer, so a test that has the answer already finds
        // the request in Forwarded.
        Count(path);
        if (!rule) {
            open = SendAll(client, *answer);
        } else {
            // Half of a 300-byte answer is 150 bytes, fewer than its headers promise. DropAnswer
            // sends nothing and goes straight to the close.
            if (rule->fault == Fault::CutAnswer)
                SendAll(client, std::string_view(*answer).substr(0, answer->size() / 2));
            open = false;
        }
    }
    ::shutdown(client, SHUT_RDWR);
    // Removing and closing under one lock keeps the destructor from shutting down a descriptor
    // number that has been given to something else.
    std::lock_guard lock(_mutex);
    _clients.erase(std::remove(_clients.begin(), _clients.end(), client), _clients.end());
    ::close(client);
}

// Finds the first rule with failures left that fits the path and uses it up by one. With after = 2
// and times = 1, the first two such requests pass, the third fails and later ones pass. A request
// let through by `after` isn't offered to later rules.
std::optional<FaultingProxy::Rule> FaultingProxy::Take(std::string_view path) {
    std::lock_guard lock(_mutex);
    for (Rule& rule : _rules) {
        if (rule.times > 0 && path.ends_with(rule.pathEnd)) {
            if (rule.after > 0) {
                --rule.after;
                return std::nullopt;
            }
            --rule.times;
            return rule;
        }
    }
    return std::nullopt;
}

void FaultingProxy::Count(const std::string& path) {
    std::lock_guard lock(_mutex);
    _forwarded.push_back(path);
}

}  // namespace testsupport
