#include "server/http/HttpSession.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <utility>
#include <vector>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace slotserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr int REQUEST_HEADER_TOO_LARGE = 431;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int BAD_REQUEST = 400;
constexpr int SERVICE_UNAVAILABLE = 503;
// What a refused client may still send while its answer reaches it.
constexpr std::size_t LINGER_BYTES = 256 * 1024;
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
// When a sender whose queue was full may try again: its queue empties in
// well under that, unless its database does not answer. Its connection is
// not read meanwhile, so that a client that does not wait costs the server
// one answer a second and not the thousands it would send.
constexpr std::chrono::seconds BUSY_RETRY{1};

// Up to another second on top: connections refused in one burst would
// otherwise all come back in the same moment, and every second.
std::chrono::milliseconds BusyJitter() {
    thread_local std::minstd_rand random(std::random_device{}());
    return std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1000)(random));
}

std::string_view View(beast::string_view text) { return {text.data(), text.size()}; }

bool IsDecimal(std::string_view text) {
    // The empty check matters because all_of is true for an empty range; signs, spaces and commas
    // fail.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The target's path without its query, percent-escapes decoded.
std::string DecodedPath(std::string_view target) {
    // Without a '?' find gives npos, and substr then keeps the whole target.
    target = target.substr(0, target.find('?'));
    std::string path;
    path.reserve(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) {
        // Both digits must lie inside the target: "a%2F" becomes "a/", while a cut-off "a%2" or a
        // non-hex "%zz" is copied unchanged.
        if (target[i] == '%' && i + 2 < target.size()) {
            const int high = HexDigit(target[i + 1]);
            const int low = HexDigit(target[i + 2]);
            if (high >= 0 && low >= 0) {
                path.push_back(static_cast<char>(high * 16 + low));
                // The loop's own increment skips the third character of the escape.
                i += 2;
                continue;
            }
        }
        path.push_back(target[i]);
    }
    return path;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char because tolower is undefined for negative values, which bytes above
    // 127 may be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Errors of the connection itself (the client left, a deadline closed it),
// as against a request the parser refused.
bool IsConnectionError(const beast::error_code& error) {
    // bad_target only serves to name the parser's error category; errors of any other category
    // come from the socket. The two codes listed after it are in the parser's category but mean
    // that the client stopped sending.
    return error.category() != http::make_error_code(http::error::bad_target).category() ||
        error == http::error::end_of_stream || error == http::error::partial_message;
}

bool IsSizeError(const beast::error_code& error) {
    return error == http::error::header_limit || error == http::error::body_limit ||
        error == http::error::buffer_overflow;
}

// One Content-Length of plain decimal digits; Beast itself takes a repeated
// equal value or a list, which a proxy in front may have read otherwise.
bool HasSoundContentLength(const http::request_header<>& header) {
    std::size_t count = 0;
    for (const auto& field : header) {
        if (field.name() != http::field::content_length) continue;
        // A second field fails even when it repeats the same value; a request with no
        // Content-Length passes.
        if (++count > 1 || !IsDecimal(View(field.value()))) return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The codings of every Transfer-Encoding field, in order, in lower case.
std::vector<std::string> TransferCodings(const http::request_header<>& header) {
    std::vector<std::string> codings;
    for (const auto& field : header) {
        if (field.name() != http::field::transfer_encoding) continue;
        std::string_view list = View(field.value());
        while (!list.empty()) {
            const std::size_t comma = list.find(',');
            codings.push_back(LowerCase(Trimmed(list.substr(0, comma))));
            list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        }
    }
    return codings;
}

// A body whose length the request does not give by chunks is read as the
// next request by whoever takes it to have none: such a request cannot be
// framed the same way by every hop, and is refused.
bool HasSoundTransferEncoding(const http::request_header<>& header) {
    const std::vector<std::string> codings = TransferCodings(header);
    if (codings.empty()) return true;
    return codings.back() == "chunked" && std::count(codings.begin(), codings.end(), "chunked") == 1;
}

// Fields that name one thing each: two of them could be read either way.
bool RepeatsASingleField(const http::request_header<>& header) {
    constexpr std::array<std::string_view, 4> SINGLE = {"host", "authorization", "content-type", "api-version"};
    std::array<int, SINGLE.size()> seen{};
    for (const auto& field : header) {
        const auto at = std::find_if(SINGLE.begin(), SINGLE.end(), [&](std::string_view name) {
            return beast::iequals(beast::string_view(name.data(), name.size()), field.name_string());
        });
        if (at != SINGLE.end() && ++seen[static_cast<std::size_t>(at - SINGLE.begin())] > 1) return true;
    }
    return false;
}

// What is wrong with how the request is framed or named; empty when nothing.
std::string FramingFault(const http::request_header<>& header) {
    if (!HasSoundContentLength(header)) return "a bad Content-Length";
    if (!HasSoundTransferEncoding(header)) return "a Transfer-Encoding that does not end in chunked";
    if (RepeatsASingleField(header)) return "a repeated Host, Authorization, Content-Type or Api-Version";
    if (header.version() >= 11 && header.find(http::field::host) == header.end())
        return "an HTTP/1.1 request without Host";
    return {};
}

}  // namespace

HttpSession::HttpSession(asio::ip::tcp::socket socket, const Shared& shared)
    : _socket(std::move(socket)),
      _deadline(_socket.get_executor()),
      _resume(_socket.get_executor()),
      _limits(shared.limits),
      _handler(shared.handler),
      _queues(shared.queues),
      _connections(shared.connections),
      _bodies(shared.bodies),
      // Headers must fit whole; the body passes through in pieces.
      _buffer(shared.limits.maxHeaderBytes + 8 * 1024) {}

HttpSession::~HttpSession() {
    ReleaseBody();
    if (_joined) _connections.Leave(*_joined);
}

void HttpSession::Start() {
    _joined = _connections.Join(weak_from_this());
    AwaitRequest();
}

void HttpSession::StopWhenIdle() {
    asio::post(_socket.get_executor(), [self = shared_from_this()] {
        if (self->_idle) self->Close();
    });
}

void HttpSession::AwaitRequest() {
    if (_connections.Stopping()) return Close();
    if (_buffer.size() > 0) return ReadHeader();  // a pipelined request is already here
    ArmDeadline(SteadyClock::now() + _limits.idle);
    _idle = true;
    _socket.async_wait(asio::socket_base::wait_read, [self = shared_from_this()](beast::error_code error) {
        self->_idle = false;
        if (error) return self->Close();
        self->ReadHeader();
    });
}

void HttpSession::ReadHeader() {
    // Taken once per request: both the header and the whole-request deadlines count from here.
    _requestStart = SteadyClock::now();
    ArmDeadline(_requestStart + _limits.header);
    // A Beast parser handles a single message, so each request gets a fresh one, with the limits
    // set before any reading.
    _parser.emplace();
    _parser->header_limit(static_cast<std::uint32_t>(_limits.maxHeaderBytes));
    _parser->body_limit(_limits.maxBodyBytes);
    http::async_read_header(
        _socket, _buffer, *_parser,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
}

void HttpSession::OnHeader(beast::error_code error) {
    if (error)
        return RefuseOrClose(error, error == http::error::body_limit ? PAYLOAD_TOO_LARGE : REQUEST_HEADER_TOO_LARGE);
    if (const std::string fault = FramingFault(_parser->get().base()); !fault.empty())
        return Refuse(BAD_REQUEST, fault);
    if (_parser->is_done()) return Dispatch();
    if (!HoldBody()) return Refuse(SERVICE_UNAVAILABLE, "too many bodies are being read at once");
    const auto expect = _parser->get().find(http::field::expect);
    if (expect == _parser->get().end() || !beast::iequals(expect->value(), "100-continue")) return ReadBody();
    asio::async_write(_socket, asio::buffer(CONTINUE.data(), CONTINUE.size()),
                      [self = shared_from_this()](beast::error_code writeError, std::size_t) {
                          if (writeError) return self->Close();
                          self->ReadBody();
                      });
}

// What the body may grow to is taken from the budget before a byte of it is
// read: its declared length, or the cap when it comes in chunks.
bool HttpSession::HoldBody() {
    const auto declared = _parser->content_length();
    const std::size_t bytes = declared ? static_cast<std::size_t>(*declared) : _limits.maxBodyBytes;
    if (!_bodies.TryTake(bytes)) return false;
    _bodyHeld = bytes;
    return true;
}

void HttpSession::ReleaseBody() { _bodies.Give(std::exchange(_bodyHeld, 0)); }

void HttpSession::ReadBody() {
    // Counted from the first byte, not from now: with a 30 second limit, headers that took 8
    // seconds leave 22 for the body.
    ArmDeadline(_requestStart + _limits.request);
    http::async_read(_socket, _buffer, *_parser,
                     [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnBody(error); });
}

void HttpSession::OnBody(beast::error_code error) {
    if (error) return RefuseOrClose(error, PAYLOAD_TOO_LARGE);
    Dispatch();
}

void HttpSession::RefuseOrClose(beast::error_code error, int limitStatus) {
    // Checked first, since a client that has gone or timed out has no use for an answer.
    if (IsConnectionError(error)) return Close();
    if (IsSizeError(error)) return Refuse(limitStatus, "the request is too large");
    Refuse(BAD_REQUEST, "a malformed request: " + error.message());
}

void HttpSession::Dispatch() {
    // The endpoint takes what time the database needs. Moving the expiry (not
    // cancelling) also keeps a wait that fired just now from counting.
    _deadline.expires_at(SteadyClock::time_point::max());
    HttpRequest request = RequestSoFar();
    request.body = std::move(_parser->get().body());
    const bool keepAlive = _parser->get().keep_alive();
    _head = _parser->get().method() == http::verb::head;
    _parser.reset();
    ReleaseBody();
    if (!_handler.MayBlock(request)) return Send(ServeOrFail(request), keepAlive);
    const std::string queue = _handler.QueueOf(request);
    const HttpRequest summary{request.method, request.path, {}, {}, request.remoteAddress};
    auto response = std::make_shared<HttpResponse>();
    const bool posted = _queues.Post(
        queue,
        [self = shared_from_this(), request = std::move(request), response] { *response = self->ServeOrFail(request); },
        [self = shared_from_this(), response, keepAlive] {
            asio::post(self->_socket.get_executor(),
                       [self, response, keepAlive] { self->Send(std::move(*response), keepAlive); });
        });
    if (!posted) SendBusy(summary, keepAlive);
}

void HttpSession::SendBusy(const HttpRequest& request, bool keepAlive) {
    HttpResponse response = _handler.Busy(request);
    response.headers.emplace_back("Retry-After", std::to_string(BUSY_RETRY.count()));
    _pauseAfterSend = true;
    Send(std::move(response), keepAlive);
}

HttpResponse HttpSession::ServeOrFail(const HttpRequest& request) {
    try {
        return _handler.Serve(request);
    } catch (...) {
        return {500, "{\"error\":\"internal error\"}"};
    }
}

HttpRequest HttpSession::RequestSoFar() const {
    HttpRequest request;
    const auto& header = _parser->get();
    request.method = std::string(header.method_string());
    request.path = DecodedPath(View(header.target()));
    beast::error_code unknown;
    const auto peer = _socket.remote_endpoint(unknown);
    if (!unknown) request.remoteAddress = peer.address().to_string();
    for (const auto& field : header) {
        request.headers.emplace_back(LowerCase(View(field.name_string())), std::string(View(field.value())));
    }
    return request;
}

void HttpSession::Send(HttpResponse response, bool keepAlive) {
    // What follows a request refused as malformed cannot be trusted to start
    // the next one; a stopping server takes no further request.
    keepAlive = keepAlive && response.status != BAD_REQUEST && !_connections.Stopping();
    _response.emplace(static_cast<http::status>(response.status), 11);
    for (auto& [name, value] : response.headers) _response->set(name, value);
    if (response.status == SERVICE_UNAVAILABLE && _response->find(http::field::retry_after) == _response->end())
        _response->set(http::field::retry_after, "1");
    if (!response.body.empty()) _response->set(http::field::content_type, response.contentType);
    const std::size_t length = response.body.size();
    if (!_head) _response->body() = std::move(response.body);
    _response->keep_alive(keepAlive);
    _response->prepare_payload();
    // A HEAD is told the length its GET would have, and sent no body.
    if (_head) _response->content_length(length);
    ArmDeadline(SteadyClock::now() + _limits.write);
    http::async_write(_socket, *_response,
                      [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
                          self->OnSent(error, keepAlive);
                      });
}

void HttpSession::OnSent(beast::error_code error, bool keepAlive) {
    _response.reset();
    if (error) return Close();
    if (!keepAlive) return LingerThenClose();
    if (!std::exchange(_pauseAfterSend, false)) return AwaitRequest();
    _resume.expires_after(BUSY_RETRY + BusyJitter());
    _resume.async_wait([self = shared_from_this()](beast::error_code resumeError) {
        if (resumeError) return self->Close();
        self->AwaitRequest();
    });
}

void HttpSession::Refuse(int status, const std::string& reason) {
    const bool headerRead = _parser && _parser->is_header_done();
    HttpRequest request = headerRead ? RequestSoFar() : HttpRequest{"-", "-", {}, {}, {}};
    _head = headerRead && _parser->get().method() == http::verb::head;
    _parser.reset();
    ReleaseBody();
    Send(_handler.Refuse(request, status, reason), false);
}

// Closing at once with unread bytes in the socket would reset the
// connection and could destroy the answer before the client reads it, so
// the rest is read and dropped for a moment, within a byte count.
void HttpSession::LingerThenClose() {
    beast::error_code ignored;
    // Ends only the sending side: the client sees the answer finish while its remaining bytes can
    // still be read.
    _socket.shutdown(asio::socket_base::shutdown_send, ignored);
    _drain = std::make_unique<std::array<char, 4096>>();
    _drained = 0;
    // Set once for the whole drain, so a client trickling bytes cannot extend it.
    ArmDeadline(SteadyClock::now() + _limits.linger);
    Drain();
}

void HttpSession::Drain() {
    _socket.async_read_some(asio::buffer(*_drain),
                            [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                self->_drained += bytes;
                                // The client closing its side arrives as an error too, and is the
                                // normal way out.
                                if (error || self->_drained > LINGER_BYTES) return self->Close();
                                self->Drain();
                            });
}

void HttpSession::Close() {
    beast::error_code ignored;
    // Lets pending waits finish with an error, which their handlers ignore.
    _deadline.cancel();
    _socket.shutdown(asio::socket_base::shutdown_both, ignored);
    _socket.close(ignored);
}

void HttpSession::ArmDeadline(SteadyClock::time_point deadline) {
    // Setting a new expiry cancels the previous wait, whose handler then returns on its error.
    _deadline.expires_at(deadline);
    // Only a weak pointer, so an armed timer does not keep a finished session alive.
    _deadline.async_wait([weak = weak_from_this()](beast::error_code error) {
        if (error) return;
        if (const auto self = weak.lock()) self->OnDeadline();
    });
}

void HttpSession::OnDeadline() {
    // A deadline moved after it had fired but before this ran is not due.
    if (_deadline.expiry() > SteadyClock::now()) return;
    Close();
}

}  // namespace slotserver
