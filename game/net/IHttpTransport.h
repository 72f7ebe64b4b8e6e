#pragma once

#include <functional>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

// How the session reaches the network: the engine's HTTP client in the game,
// a scripted fake in tests. The callback runs later, on the main thread,
// never inside Send.
class IHttpTransport {
public:
    using Callback = std::function<void(const engine::HttpResponse&)>;

    virtual ~IHttpTransport() = default;
    virtual void Send(engine::HttpRequest request, Callback callback) = 0;
};
