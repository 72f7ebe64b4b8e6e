/*
 * Drives adverts from loading through showing to reloading by way of one ad network object, which
 * reports back through the OnAd callbacks. Showing an advert stops the game first, and its reward,
 * close or failure leads to ResumeTheGame. Rewarded videos go through a routine that can wait
 * behind an overlay, while an interstitial is shown only if interLoaded is already set. Configure
 * has to come before the manager awakes, because Init makes the network just once.
 */
#include "game/services/AdsManager.h"

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "game/services/GARequests.h"

using platform::AdAction;
using platform::AdFormat;
using platform::AdType;

// Unit ids are read from this shared config at each request, so outside debug builds a later call
// changes a living manager's ids but not its network.
void AdsManager::Configure(Config config) { _config = std::move(config); }

void AdsManager::Awake() {
    SingletonCrossScene<AdsManager>::Awake();
    Init();
}

// A controller that goes with an advert on screen gives the game back.
void AdsManager::OnDestroy() {
    if (engine::Engine::Exists()) ResumeTheGame();
}

void AdsManager::Init() {
    // Without a factory _network stays null, which is why Update and both show methods test it
    // first.
    if (!_config.makeNetwork) {
        engine::Log::Warning("AdsManager: no ad network, no adverts");
        return;
    }
    _network = _config.makeNetwork();
    const bool test = engine::Application::IsDebugBuild();
    _network->Initialize(test ? TEST_APP_ID : _config.appId, *this);
    RequestRewardedVideoAd();
    RequestInterstitial();
}

void AdsManager::Update() {
    // Unscaled time keeps the network ticking during an advert, when the time scale is 0 and
    // scaled time would stand still.
    if (_network) _network->Update(engine::Time::UnscaledDeltaTime());
}

void AdsManager::RequestRewardedVideoAd() {
    const bool test = engine::Application::IsDebugBuild();
    _network->Load(AdFormat::RewardedVideo, test ? TEST_REWARDED_UNIT_ID : _config.rewardedUnitId);
}

void AdsManager::RequestInterstitial() {
    const bool test = engine::Application::IsDebugBuild();
    _network->Destroy(AdFormat::Interstitial);
    _network->Load(AdFormat::Interstitial, test ? TEST_INTERSTITIAL_UNIT_ID : _config.interstitialUnitId);
}

void AdsManager::ShowRewarded() {
    GARequests::Ad(AdAction::Request, AdType::RewardedVideo);
    if (!_network) return;
    // A repeated request replaces the routine still waiting, so two waits cannot both end in a
    // Show.
    StopRoutine(_loadingAds);
    _loadingAds = StartRoutine(LoadingAds());
}

void AdsManager::ShowInterstitial() {
    GARequests::Ad(AdAction::Request, AdType::Interstitial);
    if (!_network || !interLoaded) return;
    StopTheGame();
    if (!_network->Show(AdFormat::Interstitial)) {
        ResumeTheGame();
        return;
    }
    StartRoutine(StartAllAfterTime(INTERSTITIAL_RESUME_SECONDS));
}

void AdsManager::RewardedShown() {
    OnRewardedCompleted.Invoke();
    ResumeTheGame();
}

void AdsManager::StopTheGame() {
    // Only the first stop saves, as ShowInterstitial and StartAllAfterTime both stop the game.
    // With scale 1 and volume 0.8, a second save would store 0 and 0, and resuming would leave the
    // game frozen and mute.
    if (!_paused) _paused = Paused{engine::Time::TimeScale(), engine::Audio::Current().volume};
    engine::Time::SetTimeScale(0);
    engine::Audio::Current().volume = 0;
}

void AdsManager::ResumeTheGame() {
    // Several paths may end the same advert, such as a reward followed by its close; the first
    // restores and empties _paused, the rest return here.
    if (!_paused) return;
    engine::Time::SetTimeScale(_paused->timeScale);
    engine::Audio::Current().volume = _paused->volume;
    _paused.reset();
}

void AdsManager::ShowLoadingScreen(bool shown) {
    if (loadingADSscreen) loadingADSscreen->SetActive(shown);
}

engine::Routine AdsManager::LoadingAds() {
    StartRoutine(Delay(LOADING_WINDOW_SECONDS));
    if (_network->IsLoaded(AdFormat::RewardedVideo)) {
        engine::Log::Debug("Ads Loaded Fast");
    } else {
        ShowLoadingScreen(true);
        // Both conditions must clear: a video that loads after 2 seconds still waits for
        // loadingReward to drop when Delay's 5-second window ends.
        co_await engine::WaitWhile([this] { return !_network->IsLoaded(AdFormat::RewardedVideo) || loadingReward; });
        engine::Log::Debug("Ads Loaded");
        ShowLoadingScreen(false);
    }
    StopTheGame();
    if (!_network->Show(AdFormat::RewardedVideo)) ResumeTheGame();
}

engine::Routine AdsManager::Delay(double seconds) {
    loadingReward = true;
    // Real time lets the window run out even if an advert has set the time scale to 0 meanwhile.
    co_await engine::WaitForSecondsRealtime(seconds);
    loadingReward = false;
    ShowLoadingScreen(false);
    engine::Log::Debug("Loading Canceled");
}

// The wait is of game time: it only passes once the advert's close has let
// the game run again.
engine::Routine AdsManager::StartAllAfterTime(double seconds) {
    StopTheGame();
    co_await engine::WaitForSeconds(seconds);
    ResumeTheGame();
    co_await engine::NextFrame();
}

void AdsManager::OnAdLoaded(AdFormat format) {
    engine::Log::Debug("AdsManager: " + std::string(platform::AdFormatName(format)) + " loaded");
    if (format != AdFormat::Interstitial) return;
    interLoaded = true;
    GARequests::Ad(AdAction::Loaded, AdType::Interstitial);
}

void AdsManager::OnAdFailedToLoad(AdFormat format, const std::string& message) {
    if (format == AdFormat::RewardedVideo) {
        engine::Log::Debug("AdsManager: rewarded video failed to load: " + message);
        RequestRewardedVideoAd();
        return;
    }
    engine::Log::Debug("Interstitial failed to load: " + message);
    GARequests::Ad(AdAction::FailedShow, AdType::Interstitial);
}

void AdsManager::OnAdOpening(AdFormat format) {
    engine::Log::Debug("AdsManager: " + std::string(platform::AdFormatName(format)) + " opening");
    if (format == AdFormat::Interstitial) GARequests::Ad(AdAction::Show, AdType::Interstitial);
}

void AdsManager::OnAdStarted(AdFormat format) {
    engine::Log::Debug("AdsManager: " + std::string(platform::AdFormatName(format)) + " started");
}

void AdsManager::OnAdRewarded(AdFormat, double amount, const std::string& type) {
    OnRewardedCompleted.Invoke();
    RequestRewardedVideoAd();
    ResumeTheGame();
    engine::Log::Debug("AdsManager: rewarded " + std::to_string(amount) + " " + type);
}

void AdsManager::OnAdClosed(AdFormat format) {
    engine::Log::Debug("AdsManager: " + std::string(platform::AdFormatName(format)) + " closed");
    ResumeTheGame();
    if (format == AdFormat::RewardedVideo) {
        RequestRewardedVideoAd();
    } else {
        // Cleared before the new request, so that a load reported from inside that call would not
        // be wiped out.
        interLoaded = false;
        RequestInterstitial();
    }
}

// A broken-off advert would otherwise leave the game stopped and silent.
void AdsManager::OnAdFailedToShow(AdFormat format, const std::string& message) {
    engine::Log::Warning("AdsManager: " + std::string(platform::AdFormatName(format)) + " broke off: " + message);
    OnAdClosed(format);
}
