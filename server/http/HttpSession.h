#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/http/BodyBudget.h"
#include "server/http/ConnectionRegistry.h"
#include "server/http/HttpHandler.h"
#include "server/http/HttpLimits.h"
#include "server/http/RequestQueues.h"

namespace slotserver {

// One client connection: reads a request within the limits, hands it to a
// worker through its sender's queue, writes the answer, and waits for the next. Every wait has a
// deadline, and nothing a client sends grows past the limits, so what a
// connection costs is bounded whatever the client does. All of it runs on
// the socket's strand; the worker posts its answer back there.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    // What the sessions of one server share.
    struct Shared {
        const HttpLimits& limits;
        HttpHandler& handler;
        RequestQueues& queues;
        ConnectionRegistry& connections;
        BodyBudget& bodies;
    };

    HttpSession(boost::asio::ip::tcp::socket socket, const Shared& shared);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    void Start();
    // The server stops: a connection waiting for its next request closes now,
    // one in the middle of a request closes once it is answered. Any thread.
    void StopWhenIdle();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using SteadyClock = std::chrono::steady_clock;

    void AwaitRequest();
    void ReadHeader();
    void OnHeader(boost::beast::error_code error);
    bool HoldBody();
    void ReleaseBody();
    void ReadBody();
    void OnBody(boost::beast::error_code error);
    void Dispatch();
    HttpResponse ServeOrFail(const HttpRequest& request);
    // Answers that the sender's queue is full and when to try again, and
    // reads nothing more of the connection until then.
    void SendBusy(const HttpRequest& request, bool keepAlive);
    void Send(HttpResponse response, bool keepAlive);
    void OnSent(boost::beast::error_code error, bool keepAlive);
    // Answers `status` and closes: what is left of the request cannot be trusted.
    void Refuse(int status, const std::string& reason);
    void RefuseOrClose(boost::beast::error_code error, int limitStatus);
    void LingerThenClose();
    void Drain();
    void Close();

    void ArmDeadline(SteadyClock::time_point deadline);
    void OnDeadline();

    HttpRequest RequestSoFar() const;

    boost::asio::ip::tcp::socket _socket;
    boost::asio::steady_timer _deadline;
    boost::asio::steady_timer _resume;  // ends the pause after a busy answer
    bool _pauseAfterSend = false;
    const HttpLimits& _limits;
    HttpHandler& _handler;
    RequestQueues& _queues;
    ConnectionRegistry& _connections;
    BodyBudget& _bodies;
    std::optional<ConnectionRegistry::Id> _joined;
    std::size_t _bodyHeld = 0;  // taken from the budget for the body being read
    bool _idle = false;  // waiting for the first byte of a request
    bool _head = false;  // the request being answered is a HEAD
    boost::beast::flat_buffer _buffer;
    std::optional<Parser> _parser;
    std::optional<boost::beast::http::response<boost::beast::http::string_body>> _response;
    std::unique_ptr<std::array<char, 4096>> _drain;  // only while lingering
    std::size_t _drained = 0;
    SteadyClock::time_point _requestStart;
};

}  // namespace slotserver
