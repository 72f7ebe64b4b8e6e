#include "server/http/HttpServer.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>

#include "server/http/HttpSession.h"

namespace slotserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// Out of file descriptors: try again soon rather than spin on the error.
constexpr std::chrono::milliseconds ACCEPT_RETRY{50};

}  // namespace

HttpServer::HttpServer(HttpHandler& handler, const HttpLimits& limits)
    : _handler(handler),
      _limits(limits),
      _io(limits.ioThreads),
      _acceptor(asio::make_strand(_io)),
      _acceptRetry(_acceptor.get_executor()),
      _workers(static_cast<std::size_t>(limits.workerThreads)) {}

HttpServer::~HttpServer() { Stop(); }

int HttpServer::Bind(const std::string& address, int port) {
    const std::string where = address + ":" + std::to_string(port);
    boost::system::error_code error;
    tcp::resolver resolver(_io);
    const auto endpoints = resolver.resolve(address, std::to_string(port), tcp::resolver::numeric_service, error);
    if (error || endpoints.empty()) throw std::runtime_error("cannot bind to " + where + ": no such address");
    const tcp::endpoint endpoint = endpoints.begin()->endpoint();
    _acceptor.open(endpoint.protocol(), error);
    if (!error) _acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) _acceptor.bind(endpoint, error);
    if (!error) _acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        boost::system::error_code ignored;
        _acceptor.close(ignored);
        throw std::runtime_error("cannot bind to " + where + ": " + error.message());
    }
    return _acceptor.local_endpoint().port();
}

void HttpServer::Start() {
    Accept();
    for (int i = 0; i < _limits.ioThreads; ++i) _ioThreads.emplace_back([this] { _io.run(); });
}

void HttpServer::Stop() {
    if (_ioThreads.empty()) return;
    _io.stop();
    for (std::thread& thread : _ioThreads) thread.join();
    _ioThreads.clear();
    // Requests not yet started are dropped; those running finish first.
    _workers.stop();
    _workers.join();
}

void HttpServer::Accept() {
    _acceptor.async_accept(asio::make_strand(_io), [this](boost::system::error_code error, tcp::socket socket) {
        if (error) return OnAcceptFailed();
        socket.set_option(tcp::no_delay(true), error);  // answers are small: send them now
        std::make_shared<HttpSession>(std::move(socket), _limits, _handler, _workers)->Start();
        Accept();
    });
}

void HttpServer::OnAcceptFailed() {
    if (!_acceptor.is_open()) return;
    _acceptRetry.expires_after(ACCEPT_RETRY);
    _acceptRetry.async_wait([this](boost::system::error_code error) {
        if (!error) Accept();
    });
}

}  // namespace slotserver
