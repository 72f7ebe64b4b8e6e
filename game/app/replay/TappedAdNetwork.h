/*
 * Wraps an ad network so that its answers can be recorded or checked. The game's calls go straight
 * to the wrapped network and the tap hears nothing of them; what comes back through the listener
 * interface is told. Initialize has to come first, because it sets the listener the answers are
 * passed to.
 */
#pragma once

#include <memory>

#include "game/app/replay/PlatformTap.h"
#include "platform/ads/AdNetwork.h"

// An ad network whose every answer to the game is told to a tap on its way.
class TappedAdNetwork final : public platform::AdNetwork, private platform::AdListener {
public:
    // Goes to the tap with each answer and keeps adverts apart from the answers TappedStore tells
    // under its own door.
    static constexpr const char* DOOR = "adverts";

    TappedAdNetwork(std::unique_ptr<platform::AdNetwork> network, PlatformTap& tap)
        : _network(std::move(network)), _tap(tap) {}

    void Initialize(const std::string& appId, platform::AdListener& listener) override;
    void Load(platform::AdFormat format, const std::string& unitId) override { _network->Load(format, unitId); }
    bool IsLoaded(platform::AdFormat format) const override { return _network->IsLoaded(format); }
    bool Show(platform::AdFormat format) override { return _network->Show(format); }
    void Destroy(platform::AdFormat format) override { _network->Destroy(format); }
    void Update(float unscaledSeconds) override { _network->Update(unscaledSeconds); }

private:
    void OnAdLoaded(platform::AdFormat format) override;
    void OnAdFailedToLoad(platform::AdFormat format, const std::string& message) override;
    void OnAdOpening(platform::AdFormat format) override;
    void OnAdStarted(platform::AdFormat format) override;
    void OnAdRewarded(platform::AdFormat format, double amount, const std::string& type) override;
    void OnAdClosed(platform::AdFormat format) override;
    void OnAdFailedToShow(platform::AdFormat format, const std::string& message) override;

    void Tell(const char* answer, platform::AdFormat format, const std::string& detail = {});

    // Owned here, and given this object as its listener.
    std::unique_ptr<platform::AdNetwork> _network;
    PlatformTap& _tap;  // the session record's, which outlives the engine
    // Not owned and null until Initialize; it must live as long as the network can still answer.
    platform::AdListener* _listener = nullptr;
};
