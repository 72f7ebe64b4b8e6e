#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
class HttpTransfers;
}

// Names one request of an HttpClient. Copies name the same request; a handle
// outliving its client reads as finished and cancelling it does nothing.
class HttpRequestHandle {
public:
    HttpRequestHandle() = default;

    // The request's callback will not run; the transfer is dropped at once.
    void Cancel();
    // True until the callback has been called or the request was cancelled.
    bool IsPending() const;

private:
    friend class HttpClient;
    HttpRequestHandle(std::weak_ptr<detail::HttpTransfers> owner, std::uint64_t id);

    std::weak_ptr<detail::HttpTransfers> _owner;
    std::uint64_t _id = 0;
};

}  // namespace engine
