#include "server/http/HttpServer.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include "server/http/HttpSession.h"
#include "server/http/RequestQueues.h"

namespace slotserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// Out of file descriptors: try again soon rather than spin on the error.
constexpr std::chrono::milliseconds ACCEPT_RETRY{50};

}  // namespace

struct HttpServer::Parts {
    Parts(HttpHandler& handler, const HttpLimits& limits)
        : handler(handler),
          limits(limits),
          io(limits.ioThreads),
          acceptor(asio::make_strand(io)),
          acceptRetry(acceptor.get_executor()),
          workers(static_cast<std::size_t>(limits.workerThreads)),
          queues([this](RequestQueues::Job job) { asio::post(workers, std::move(job)); }, limits.queuedPerPlayer) {}

    HttpHandler& handler;
    const HttpLimits limits;
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer acceptRetry;
    asio::thread_pool workers;
    RequestQueues queues;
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
    const tcp::endpoint endpoint = endpoints.begin()->endpoint();
    tcp::acceptor& acceptor = _parts->acceptor;
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        throw std::runtime_error("cannot bind to " + where + ": " + error.message());
    }
    return acceptor.local_endpoint().port();
}

void HttpServer::Start() {
    Accept();
    for (int i = 0; i < _parts->limits.ioThreads; ++i) _parts->ioThreads.emplace_back([this] { _parts->io.run(); });
}

void HttpServer::Stop() {
    if (_parts->ioThreads.empty()) return;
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
            socket.set_option(tcp::no_delay(true), error);  // answers are small: send them now
            std::make_shared<HttpSession>(std::move(socket), _parts->limits, _parts->handler, _parts->queues)->Start();
            Accept();
        });
}

void HttpServer::OnAcceptFailed() {
    if (!_parts->acceptor.is_open()) return;
    _parts->acceptRetry.expires_after(ACCEPT_RETRY);
    _parts->acceptRetry.async_wait([this](boost::system::error_code error) {
        if (!error) Accept();
    });
}

}  // namespace slotserver
