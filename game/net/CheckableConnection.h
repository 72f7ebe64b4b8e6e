#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/RoutineHandle.h"
#include "game/net/Backoff.h"
#include "game/net/IHttpTransport.h"

// Watches for the network: one check on demand, or checks one after another,
// each after a pause longer than the last (Backoff), until the network is
// found again.
class CheckableConnection {
public:
    static constexpr int REPEATED_CHECK_TIMEOUT_SECONDS = 5;

    // `host` runs the repeated check's routine; `destinationHost` is a page
    // that answers whenever the network is there.
    CheckableConnection(IHttpTransport& transport, engine::Component* host, std::string destinationHost);

    // Set again only when the game server's address becomes known late.
    std::string DEFAULT_DESTINATION_HOST;
    // Raised once when a repeated check finds the network.
    engine::Event<> OnFindConnection;

    // One GET of DEFAULT_DESTINATION_HOST; `IsHasConnection` is told whether
    // it answered without any error (no network error, status below 400).
    void CheckOnceConnect(std::function<void(bool)> IsHasConnection);
    // Stops a repeated check that is running and starts a new one.
    void CheckingConnection(const std::string& destinationHost);
    // The player did something that needs the network: a repeated check that
    // is pausing checks at once, and its pauses start short again.
    void CheckNow();

private:
    engine::Routine RepeatedCheck(std::string destinationHost);
    static bool Answered(const engine::HttpResponse& response);

    IHttpTransport& _transport;
    engine::Ref<engine::Component> _gameObject;
    engine::RoutineHandle _repeatableConnectCoroutine;
    std::string _checkedHost;
    Backoff _backoff;
    bool _pausing = false;  // the repeated check waits before its next attempt
};
