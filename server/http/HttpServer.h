#pragma once

#include <memory>
#include <string>

#include "server/http/HttpHandler.h"
#include "server/http/HttpLimits.h"

namespace slotserver {

// An event-driven HTTP/1.1 server: a few I/O threads carry every connection,
// so an open connection costs a socket and a small buffer, not a thread.
// Requests that may block run on a pool of workers, so that waiting on the
// database never holds up the I/O; those of one sender wait in its queue
// (RequestQueues) rather than on a worker. Serves from Start until Stop (or
// destruction).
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
    // Stops accepting, closes the connections that wait for a request, and
    // lets those in the middle of one finish and send their answer, for at
    // most the limits' drain; then stops every thread.
    void Stop();

private:
    struct Parts;  // Asio stays out of this header
    void Accept();
    void OnAcceptFailed();
    void GiveBackMemoryLater();

    std::unique_ptr<Parts> _parts;
};

}  // namespace slotserver
