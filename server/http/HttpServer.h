#pragma once

#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include "server/http/HttpHandler.h"
#include "server/http/HttpLimits.h"

namespace slotserver {

// An event-driven HTTP/1.1 server: a few I/O threads carry every connection,
// so an open connection costs a socket and a small buffer, not a thread; the
// handler runs on a pool of workers so that blocking on the database never
// holds up the I/O. Serves from Start until Stop (or destruction).
class HttpServer {
public:
    HttpServer(HttpHandler& handler, const HttpLimits& limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and listens with the system's largest backlog; port 0 takes any
    // free one. Answers the port; throws std::runtime_error naming what failed.
    int Bind(const std::string& address, int port);
    void Start();
    void Stop();

private:
    void Accept();
    void OnAcceptFailed();

    HttpHandler& _handler;
    const HttpLimits _limits;
    boost::asio::io_context _io;
    boost::asio::ip::tcp::acceptor _acceptor;
    boost::asio::steady_timer _acceptRetry;
    boost::asio::thread_pool _workers;
    std::vector<std::thread> _ioThreads;
};

}  // namespace slotserver
