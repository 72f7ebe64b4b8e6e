#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/foundation/SingletonCrossScene.h"
#include "platform/ads/AdListener.h"
#include "platform/ads/AdNetwork.h"

// Keeps one rewarded video and one interstitial loaded, shows them on
// request with the game stopped (time scale 0) and muted, puts both back as
// they were when the advert goes (closed, rewarded or broken off), reloads
// each advert after use and reports the milestones to analytics.
class AdsManager : public SingletonCrossScene<AdsManager>, public platform::AdListener {
public:
    // Debug builds always ask for test adverts.
    static constexpr const char* TEST_APP_ID = "test-ads-app";
    static constexpr const char* TEST_REWARDED_UNIT_ID = "test-ads-rewarded";
    static constexpr const char* TEST_INTERSTITIAL_UNIT_ID = "test-ads-interstitial";
    static constexpr double LOADING_WINDOW_SECONDS = 5;
    static constexpr double INTERSTITIAL_RESUME_SECONDS = 5;

    struct Config {
        std::string appId;
        std::string rewardedUnitId;
        std::string interstitialUnitId;
        std::function<std::unique_ptr<platform::AdNetwork>()> makeNetwork;
    };
    // The network every manager made from now on uses; without one there are no adverts.
    static void Configure(Config config);

    static inline engine::Event<> OnRewardedCompleted;

    // The overlay shown while a rewarded video is still loading.
    engine::Ref<engine::GameObject> loadingADSscreen;
    bool interLoaded = false;
    bool loadingReward = false;

    void ShowRewarded();
    void ShowInterstitial();
    void RewardedShown();

    platform::AdNetwork* Network() { return _network.get(); }

    void OnAdLoaded(platform::AdFormat format) override;
    void OnAdFailedToLoad(platform::AdFormat format, const std::string& message) override;
    void OnAdOpening(platform::AdFormat format) override;
    void OnAdStarted(platform::AdFormat format) override;
    void OnAdRewarded(platform::AdFormat format, double amount, const std::string& type) override;
    void OnAdClosed(platform::AdFormat format) override;
    void OnAdFailedToShow(platform::AdFormat format, const std::string& message) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Init();
    void RequestRewardedVideoAd();
    void RequestInterstitial();
    void StopTheGame();
    void ResumeTheGame();
    void ShowLoadingScreen(bool shown);
    engine::Routine LoadingAds();
    engine::Routine Delay(double seconds);
    engine::Routine StartAllAfterTime(double seconds);

    static inline Config _config;
    std::unique_ptr<platform::AdNetwork> _network;
    engine::RoutineHandle _loadingAds;
    // The time scale and volume the game had before an advert stopped it.
    struct Paused {
        float timeScale;
        float volume;
    };
    std::optional<Paused> _paused;
};
