#include "server/http/HttpSession.h"

#include <algorithm>
#include <cctype>
#include <utility>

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
// What a refused client may still send while its answer reaches it.
constexpr std::size_t LINGER_BYTES = 256 * 1024;
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
// When a sender whose queue was full may try again: its queue empties in
// well under that, unless its database does not answer. Its connection is
// not read meanwhile, so that a client that does not wait costs the server
// one answer a second and not the thousands it would send.
constexpr std::chrono::seconds BUSY_RETRY{1};

std::string_view View(beast::string_view text) { return {text.data(), text.size()}; }

bool IsDecimal(std::string_view text) {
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
    target = target.substr(0, target.find('?'));
    std::string path;
    path.reserve(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] == '%' && i + 2 < target.size()) {
            const int high = HexDigit(target[i + 1]);
            const int low = HexDigit(target[i + 2]);
            if (high >= 0 && low >= 0) {
                path.push_back(static_cast<char>(high * 16 + low));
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
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Errors of the connection itself (the client left, a deadline closed it),
// as against a request the parser refused.
bool IsConnectionError(const beast::error_code& error) {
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
        if (++count > 1 || !IsDecimal(View(field.value()))) return false;
    }
    return true;
}

}  // namespace

HttpSession::HttpSession(asio::ip::tcp::socket socket, const HttpLimits& limits, HttpHandler& handler,
                         RequestQueues& queues)
    : _socket(std::move(socket)),
      _deadline(_socket.get_executor()),
      _resume(_socket.get_executor()),
      _limits(limits),
      _handler(handler),
      _queues(queues),
      // Headers must fit whole; the body passes through in pieces.
      _buffer(limits.maxHeaderBytes + 8 * 1024) {}

void HttpSession::AwaitRequest() {
    if (_buffer.size() > 0) return ReadHeader();  // a pipelined request is already here
    ArmDeadline(SteadyClock::now() + _limits.idle);
    _socket.async_wait(asio::socket_base::wait_read, [self = shared_from_this()](beast::error_code error) {
        if (error) return self->Close();
        self->ReadHeader();
    });
}

void HttpSession::ReadHeader() {
    _requestStart = SteadyClock::now();
    ArmDeadline(_requestStart + _limits.header);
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
    if (!HasSoundContentLength(_parser->get().base())) return Refuse(BAD_REQUEST, "a bad Content-Length");
    if (_parser->is_done()) return Dispatch();
    const auto expect = _parser->get().find(http::field::expect);
    if (expect == _parser->get().end() || !beast::iequals(expect->value(), "100-continue")) return ReadBody();
    asio::async_write(_socket, asio::buffer(CONTINUE.data(), CONTINUE.size()),
                      [self = shared_from_this()](beast::error_code writeError, std::size_t) {
                          if (writeError) return self->Close();
                          self->ReadBody();
                      });
}

void HttpSession::ReadBody() {
    ArmDeadline(_requestStart + _limits.request);
    http::async_read(_socket, _buffer, *_parser,
                     [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnBody(error); });
}

void HttpSession::OnBody(beast::error_code error) {
    if (error) return RefuseOrClose(error, PAYLOAD_TOO_LARGE);
    Dispatch();
}

void HttpSession::RefuseOrClose(beast::error_code error, int limitStatus) {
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
    _parser.reset();
    if (!_handler.MayBlock(request)) return Send(ServeOrFail(request), keepAlive);
    const std::string queue = _handler.QueueOf(request);
    const HttpRequest summary{request.method, request.path, {}, {}};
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
    for (const auto& field : header) {
        request.headers.emplace_back(LowerCase(View(field.name_string())), std::string(View(field.value())));
    }
    return request;
}

void HttpSession::Send(HttpResponse response, bool keepAlive) {
    _response.emplace(static_cast<http::status>(response.status), 11);
    for (auto& [name, value] : response.headers) _response->set(name, value);
    if (!response.body.empty()) _response->set(http::field::content_type, response.contentType);
    _response->body() = std::move(response.body);
    _response->keep_alive(keepAlive);
    _response->prepare_payload();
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
    _resume.expires_after(BUSY_RETRY);
    _resume.async_wait([self = shared_from_this()](beast::error_code resumeError) {
        if (resumeError) return self->Close();
        self->AwaitRequest();
    });
}

void HttpSession::Refuse(int status, const std::string& reason) {
    HttpRequest request = _parser && _parser->is_header_done() ? RequestSoFar() : HttpRequest{"-", "-", {}, {}};
    _parser.reset();
    Send(_handler.Refuse(request, status, reason), false);
}

// Closing at once with unread bytes in the socket would reset the
// connection and could destroy the answer before the client reads it, so
// the rest is read and dropped for a moment, within a byte count.
void HttpSession::LingerThenClose() {
    beast::error_code ignored;
    _socket.shutdown(asio::socket_base::shutdown_send, ignored);
    _drain = std::make_unique<std::array<char, 4096>>();
    _drained = 0;
    ArmDeadline(SteadyClock::now() + _limits.linger);
    Drain();
}

void HttpSession::Drain() {
    _socket.async_read_some(asio::buffer(*_drain),
                            [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                self->_drained += bytes;
                                if (error || self->_drained > LINGER_BYTES) return self->Close();
                                self->Drain();
                            });
}

void HttpSession::Close() {
    beast::error_code ignored;
    _deadline.cancel();
    _socket.shutdown(asio::socket_base::shutdown_both, ignored);
    _socket.close(ignored);
}

void HttpSession::ArmDeadline(SteadyClock::time_point deadline) {
    _deadline.expires_at(deadline);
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
