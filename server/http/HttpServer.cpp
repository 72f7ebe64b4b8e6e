#include "server/http/HttpServer.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include "server/http/BodyBudget.h"
#include "server/http/ConnectionRegistry.h"
#include "server/http/HttpSession.h"
#include "server/http/RequestQueues.h"

namespace slotserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// Out of file descriptors: try again soon rather than spin on the error.
constexpr std::chrono::milliseconds ACCEPT_RETRY{50};
// How often the server looks whether a storm of connections has passed.
constexpr std::chrono::seconds TRIM_CHECK{10};
// Connections gone since the last look that make giving memory back worth it.
constexpr std::size_t TRIM_AFTER_CLOSED = 256;
constexpr std::string_view BUSY =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: 37\r\n"
    "Retry-After: 1\r\nConnection: close\r\n\r\n{\"error\":\"too many connections open\"}";

// The connections the descriptor limit leaves room for beside the reserve.
int ConnectionCap(const HttpLimits& limits) {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) {
        return limits.maxConnections;
    }
    const auto room = static_cast<long long>(descriptors.rlim_cur) - limits.reservedDescriptors;
    return static_cast<int>(std::clamp<long long>(room, 1, limits.maxConnections));
}

// A connection beyond the cap is told so and closed without a session. What
// the client has sent already is read first, so that closing does not reset
// the connection before the answer reaches it.
void RefuseBusy(tcp::socket socket) {
    boost::system::error_code ignored;
    socket.non_blocking(true, ignored);
    socket.write_some(asio::buffer(BUSY.data(), BUSY.size()), ignored);
    std::array<char, 4096> unread{};
    for (int i = 0; i < 16 && socket.read_some(asio::buffer(unread), ignored) > 0;) ++i;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

}  // namespace

struct HttpServer::Parts {
    Parts(HttpHandler& handler, const HttpLimits& limits)
        : handler(handler),
          limits(limits),
          io(limits.ioThreads),
          acceptor(asio::make_strand(io)),
          acceptRetry(acceptor.get_executor()),
          trimCheck(acceptor.get_executor()),
          workers(static_cast<std::size_t>(limits.workerThreads)),
          queues([this](RequestQueues::Job job) { asio::post(workers, std::move(job)); }, limits.queuedPerPlayer),
          bodies(limits.maxBodyBytesInFlight),
          shared{this->limits, handler, queues, connections, bodies} {}

    HttpHandler& handler;
    const HttpLimits limits;
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer acceptRetry;
    asio::steady_timer trimCheck;
    asio::thread_pool workers;
    RequestQueues queues;
    ConnectionRegistry connections;
    BodyBudget bodies;
    const HttpSession::Shared shared;
    std::size_t connectionCap = 0;
    std::vector<std::thread> ioThreads;
};

HttpServer::HttpServer(HttpHandler& handler, const HttpLimits& limits)
    : _parts(std::make_unique<Parts>(handler, limits)) {}

HttpServer::~HttpServer() { Stop(); }

int HttpServer::Bind(const std::string& address, int port) {
    const std::string where = address + ":" + std::to_string(port);
    boost::system::error_code error;
    tcp::resolver resolver(_parts->io);
    const auto endpoints = resolver.resolve(address, std::to_string(port), tcp::resolver::numeric_service, error);
    if (error || endpoints.empty()) throw std::runtime_error("cannot bind to " + where + ": no such address");
    // Only the first resolved address is tried.
    const tcp::endpoint endpoint = endpoints.begin()->endpoint();
    tcp::acceptor& acceptor = _parts->acceptor;
    acceptor.open(endpoint.protocol(), error);
    // Each step runs only if the ones before succeeded, so error keeps the first failure for the
    // message.
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        throw std::runtime_error("cannot bind to " + where + ": " + error.message());
    }
    // Asked of the socket, since with port 0 the system has chosen the number.
    return acceptor.local_endpoint().port();
}

void HttpServer::Start() {
    _parts->connectionCap = static_cast<std::size_t>(ConnectionCap(_parts->limits));
    Accept();
    GiveBackMemoryLater();
    for (int i = 0; i < _parts->limits.ioThreads; ++i) _parts->ioThreads.emplace_back([this] { _parts->io.run(); });
}

void HttpServer::Stop() {
    if (_parts->ioThreads.empty()) return;
    asio::post(_parts->acceptor.get_executor(), [this] {
        boost::system::error_code ignored;
        _parts->acceptor.close(ignored);
        _parts->acceptRetry.cancel();
        _parts->trimCheck.cancel();
    });
    _parts->connections.StopAll();
    _parts->connections.AwaitEmpty(_parts->limits.drain);
    _parts->io.stop();
    for (std::thread& thread : _parts->ioThreads) thread.join();
    _parts->ioThreads.clear();
    // Requests not yet started are dropped; those running finish first.
    _parts->workers.stop();
    _parts->workers.join();
}

void HttpServer::Accept() {
    _parts->acceptor.async_accept(
        asio::make_strand(_parts->io), [this](boost::system::error_code error, tcp::socket socket) {
            if (error) return OnAcceptFailed();
            if (_parts->connections.Count() >= _parts->connectionCap) {
                RefuseBusy(std::move(socket));
                return Accept();
            }
            socket.set_option(tcp::no_delay(true), error);  // answers are small: send them now
            std::make_shared<HttpSession>(std::move(socket), _parts->shared)->Start();
            Accept();
        });
}

// Buffers freed by many threads at once stay with the allocator's arenas;
// once a storm of connections has passed they are handed back to the system.
void HttpServer::GiveBackMemoryLater() {
    _parts->trimCheck.expires_after(TRIM_CHECK);
    _parts->trimCheck.async_wait([this](boost::system::error_code error) {
        if (error) return;
        if (_parts->connections.TakePeak() >= _parts->connections.Count() + TRIM_AFTER_CLOSED) malloc_trim(0);
        GiveBackMemoryLater();
    });
}

void HttpServer::OnAcceptFailed() {
    // A closed acceptor ends the loop instead of retrying forever.
    if (!_parts->acceptor.is_open()) return;
    _parts->acceptRetry.expires_after(ACCEPT_RETRY);
    _parts->acceptRetry.async_wait([this](boost::system::error_code error) {
        if (!error) Accept();
    });
}

}  // namespace slotserver
