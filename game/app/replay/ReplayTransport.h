#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "game/app/replay/RecordedSession.h"
#include "game/net/IHttpTransport.h"

// The network of a recorded run: each request must be the one the run sent
// at that place (method and address), and its recorded answer is delivered on
// the frame the run received it (Deliver, from the engine's network phase).
// Nothing leaves the process.
class ReplayTransport final : public IHttpTransport {
public:
    // Told once, at the first request or answer that does not fit the record.
    using Difference = std::function<void(const std::string& what)>;

    ReplayTransport(const RecordedSession& session, Difference difference)
        : _session(session), _difference(std::move(difference)) {}

    void Send(engine::HttpRequest request, Callback callback) override;
    // The answers recorded for frames up to `frame`, in their recorded order.
    void Deliver(std::uint64_t frame);

private:
    void Differs(const std::string& what);

    const RecordedSession& _session;
    Difference _difference;
    std::uint64_t _sent = 0;
    std::size_t _nextAnswer = 0;
    std::map<std::uint64_t, Callback> _waiting;
    bool _differed = false;
};
