#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpRequestHandle.h"
#include "engine/net/HttpResponse.h"

namespace engine {

namespace detail {
class HttpTransfers;
}

// HTTP over libcurl's multi interface, driven from the main thread: Send only
// queues, Poll (once a frame) moves every transfer on and calls the callbacks
// of those that finished, on the caller's thread, never inside Send. Only
// http and https are spoken and certificates are always verified; redirects
// are not followed, so a 3xx answer reaches the caller as it is.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();  // drops every open request without calling back
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestHandle Send(HttpRequest request, Callback callback);

    // Moves transfers on and calls back the finished ones. An exception that
    // escapes a callback is logged and the remaining callbacks still run.
    void Poll();

    // Requests sent and not yet called back or cancelled.
    std::size_t InFlight() const;

    // Waits until a transfer has network activity, at most `max`; returns at
    // once when nothing is in flight. True when there was activity.
    bool WaitForActivity(std::chrono::milliseconds max);

    // Moves transfers on until `deadline` or until none is running, without
    // calling back: what a frame sent goes out while the program waits for
    // the next frame, and its answer is called back by that frame's Poll
    // instead of the one after.
    void MoveOnUntil(std::chrono::steady_clock::time_point deadline);

    void CancelAll();

private:
    std::shared_ptr<detail::HttpTransfers> _transfers;
};

}  // namespace engine
