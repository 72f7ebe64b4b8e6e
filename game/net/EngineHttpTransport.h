#pragma once

#include "engine/net/HttpClient.h"
#include "game/net/IHttpTransport.h"

// The session's transport over the engine's HTTP client (polled each frame).
class EngineHttpTransport final : public IHttpTransport {
public:
    explicit EngineHttpTransport(engine::HttpClient& client) : _client(client) {}

    void Send(engine::HttpRequest request, Callback callback) override {
        _client.Send(std::move(request), std::move(callback));
    }

private:
    engine::HttpClient& _client;
};
