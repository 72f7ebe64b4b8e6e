/*
 * Stands in for the network by matching requests to the record by their place in the sending
 * order. Send checks a request and parks its callback under its number; Deliver walks the recorded
 * answers with a cursor and runs the parked callbacks. The first mismatch sets a flag that stops
 * all further delivery.
 */
#include "game/app/replay/ReplayTransport.h"

namespace {
std::string Describe(std::string_view method, std::string_view url) {
    return std::string(method) + " " + std::string(url);
}
}  // namespace

void ReplayTransport::Send(engine::HttpRequest request, Callback callback) {
    // Numbers start at 0, as in SessionRecorder::Request, and are used up even by a request that
    // does not match.
    const std::uint64_t number = _sent++;
    const std::string sent = Describe(request.method == engine::HttpMethod::Post ? "POST" : "GET", request.url);
    if (number >= _session.requests.size()) {
        // A record cut short by a crash ends inside its last frame: what the
        // run sent after the cut is not in it, and goes unanswered.
        if (_session.end) Differs("the requests differ (recorded none, replayed " + sent + ")");
        return;
    }
    const RecordedSession::Request& recorded = _session.requests[number];
    const std::string expected = Describe(recorded.method, recorded.url);
    if (expected != sent) {
        Differs("the requests differ (recorded " + expected + ", replayed " + sent + ")");
        return;
    }
    _waiting.emplace(number, std::move(callback));
}

void ReplayTransport::Deliver(std::uint64_t frame) {
    while (!_differed && _nextAnswer < _session.answers.size() && _session.answers[_nextAnswer].frame <= frame) {
        const RecordedSession::Answer& answer = _session.answers[_nextAnswer++];
        const auto waiting = _waiting.find(answer.request);
        if (waiting == _waiting.end()) {
            Differs("the requests differ (the answer to request " + std::to_string(answer.request) +
                    " came before the replay sent it)");
            return;
        }
        // The entry is taken out before the call, because the callback may send again and so
        // change _waiting.
        Callback callback = std::move(waiting->second);
        _waiting.erase(waiting);
        callback(answer.response);
    }
}

void ReplayTransport::Differs(const std::string& what) {
    if (_differed) return;
    _differed = true;
    _difference(what);
}
