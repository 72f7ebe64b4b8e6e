#pragma once

#include <memory>

#include "game/net/IHttpTransport.h"

class SessionRecorder;

// Passes every request to the network and writes the exchange into the
// session record; the answer is recorded on the frame it is delivered on.
class RecordingTransport final : public IHttpTransport {
public:
    RecordingTransport(std::unique_ptr<IHttpTransport> network, SessionRecorder& recorder)
        : _network(std::move(network)), _recorder(recorder) {}

    void Send(engine::HttpRequest request, Callback callback) override;

private:
    std::unique_ptr<IHttpTransport> _network;
    SessionRecorder& _recorder;  // outlives the engine, so every callback of it
};
