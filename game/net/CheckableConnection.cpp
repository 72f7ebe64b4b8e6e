#include "game/net/CheckableConnection.h"

#include <chrono>
#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "engine/routines/Waits.h"

CheckableConnection::CheckableConnection(IHttpTransport& transport, engine::Component* host,
                                         std::string destinationHost)
    : DEFAULT_DESTINATION_HOST(std::move(destinationHost)), _transport(transport), _gameObject(host) {}

bool CheckableConnection::Answered(const engine::HttpResponse& response) {
    // A redirect such as 302 counts as an answer, while 404 or a status of 0 does not.
    return !response.HasTransportError() && response.status > 0 && response.status < 400;
}

void CheckableConnection::CheckOnceConnect(std::function<void(bool)> IsHasConnection) {
    engine::HttpRequest request;
    request.url = DEFAULT_DESTINATION_HOST;
    _transport.Send(std::move(request),
                    [IsHasConnection = std::move(IsHasConnection)](const engine::HttpResponse& response) {
                        IsHasConnection(Answered(response));
                    });
}

void CheckableConnection::CheckingConnection(const std::string& destinationHost) {
    if (!_gameObject) {
        engine::Log::Error("Connection check has no host to run on");
        return;
    }
    if (_repeatableConnectCoroutine.IsValid()) _gameObject->StopRoutine(_repeatableConnectCoroutine);
    _repeatableConnectCoroutine = {};
    _pausing = false;
    _checkedHost = destinationHost;
    _backoff.Reset();
    _repeatableConnectCoroutine = _gameObject->StartRoutine(RepeatedCheck(destinationHost));
}

void CheckableConnection::CheckNow() {
    if (!_pausing) return;  // no check runs, or one is on its way
    CheckingConnection(_checkedHost);
}

engine::Routine CheckableConnection::RepeatedCheck(std::string destinationHost) {
    // The first attempt starts at once, each later one after a pause; the
    // time-out bounds how long one can take.
    for (bool first = true;; first = false) {
        if (!first) {
            _pausing = true;
            co_await engine::WaitForSecondsRealtime(_backoff.Next());
            _pausing = false;
        }
        auto outcome = std::make_shared<std::optional<bool>>();
        engine::HttpRequest request;
        request.url = destinationHost;
        request.timeout = std::chrono::seconds(REPEATED_CHECK_TIMEOUT_SECONDS);
        _transport.Send(std::move(request),
                        [outcome](const engine::HttpResponse& response) { *outcome = Answered(response); });
        // Named, not a temporary of the co_await expression: g++ 12 destroys
        // such temporaries twice, and this one holds a shared pointer.
        auto answered = engine::WaitUntil([outcome] { return outcome->has_value(); });
        co_await answered;
        if (**outcome) break;
    }
    _repeatableConnectCoroutine = {};
    OnFindConnection.Invoke();
    engine::Log::Debug("Connect has found!");
}
