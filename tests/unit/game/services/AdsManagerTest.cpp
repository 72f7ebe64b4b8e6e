/*
 * Runs the advert controller against a local ad network inside a driven engine, and checks when
 * adverts load, show and close and whether the game gets its speed and volume back. SetUp gives
 * the controller a factory for the network, then loads a Lobby scene whose builder creates the
 * controller and its loading screen. Loading the Lobby again replaces both, so the fixture's
 * pointers refer to the latest ones. Tests step time through the driver and look at the state only
 * after the frames have run.
 */
#include "game/services/AdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"
#include "game/services/AdvertCard.h"
#include "game/services/GARequests.h"
#include "platform/ads/LocalAdNetwork.h"

namespace {

using platform::AdAction;
using platform::AdFormat;
using platform::AdType;

// Keeps the advert events, as "action type".
class RecordedAdverts : public platform::IAnalytics {
public:
    void StartUp() override {}
    void DesignEvent(std::string_view, std::optional<double>) override {}
    void ResourceEvent(platform::ResourceFlow, std::string_view, std::int64_t, std::string_view,
                       std::string_view) override {}
    void Business(const platform::BusinessEvent&) override {}
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) override {
        // Checked here, so these two hold for every advert event in every test that uses the
        // fixture.
        EXPECT_EQ(network, "admob");
        EXPECT_EQ(placement, "");
        events.push_back(std::string(platform::AdActionName(action)) + " " + std::string(platform::AdTypeName(type)));
    }
    std::vector<std::string> events;
};

// Tests run 0.1 seconds past this, so that the frame in which loading ends is surely behind them.
constexpr float LOAD_SECONDS = 1;

// An advert controller over the local network, in a scene of its own, with
// the game running at half speed and a quieter volume before any advert.
class Adverts : public ::testing::Test {
protected:
    void SetUp() override {
        // Analytics and the factory are in place before the scene loads, so that the controller
        // finds both and its first load is recorded.
        GARequests::Start(analytics);
        AdsManager::Configure({"app", "rewarded", "interstitial", [this] {
                                   auto made =
                                       std::make_unique<platform::LocalAdNetwork>(options, &AdvertCard::Present);
                                   // Ownership goes to the caller of the factory; this plain
                                   // pointer only lets tests ask the network and break off its
                                   // adverts.
                                   network = made.get();
                                   return made;
                               }});
        driver.GetEngine().Scenes().Register("Lobby", [this](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateObject("AdsManager");
            ads = &object.AddComponent<AdsManager>();
            loading = &AdvertCard::BuildLoadingScreen(object);
            ads->loadingADSscreen = *loading;
        });
        driver.GetEngine().Scenes().LoadSceneAsync("Lobby");
        // The load is asynchronous: ads and loading stay null until the scene builder has run in
        // one of these frames.
        driver.RunFrames(2);
        // Speed and volume are deliberately not 1: a controller that put back 1 instead of the
        // earlier values would fail ExpectRunning.
        engine::Time::SetTimeScale(0.5f);
        engine::Audio::Current().volume = 0.8f;
    }
    void TearDown() override {
        GARequests::Stop();
        // The configured factory captures this fixture, so it must not stay behind when the
        // fixture is destroyed.
        AdsManager::Configure({});
    }
    void ExpectRunning() {
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
        EXPECT_FLOAT_EQ(engine::Audio::Current().volume, 0.8f);
    }
    void ExpectStopped() {
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
        EXPECT_FLOAT_EQ(engine::Audio::Current().volume, 0);
    }
    // Looks the card up anew on each call and gives null when no advert card hangs under the
    // controller's object.
    engine::Button* CloseButton() {
        engine::GameObject* card = ads->Owner().FindChild(AdvertCard::NAME);
        return card ? card->GetComponent<AdvertCard>()->closeButton.Get() : nullptr;
    }

    std::shared_ptr<RecordedAdverts> analytics = std::make_shared<RecordedAdverts>();
    platform::LocalAdNetwork::Options options{.loadSeconds = LOAD_SECONDS};
    platform::LocalAdNetwork* network = nullptr;
    // Declared after the analytics and options, so the engine with its scenes is destroyed before
    // them.
    engine::TestDriver driver;
    AdsManager* ads = nullptr;
    engine::GameObject* loading = nullptr;
};

TEST_F(Adverts, AnInterstitialStopsAndMutesTheGameUntilClosedThenReloads) {
    driver.RunFor(LOAD_SECONDS + 0.1);
    ASSERT_TRUE(ads->interLoaded);
    ads->ShowInterstitial();
    engine::Button* close = CloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->Owner().ActiveInHierarchy()) << "closable only after the countdown, from the first frame";
    driver.RunFrames(2);
    ExpectStopped();
    EXPECT_FALSE(close->Owner().ActiveInHierarchy());

    // The time scale is 0 now, yet the countdown has to finish, so it cannot depend on scaled
    // time.
    driver.RunFor(options.showSeconds);
    ExpectStopped();
    ASSERT_TRUE(close->Owner().ActiveInHierarchy());
    close->onClick.Invoke();
    driver.RunFrames(2);
    ExpectRunning();
    EXPECT_EQ(CloseButton(), nullptr) << "the card goes with its advert";
    // The next load takes a second, so two frames after closing nothing can be ready yet.
    EXPECT_FALSE(ads->interLoaded);

    driver.RunFor(LOAD_SECONDS + 0.1);
    EXPECT_TRUE(ads->interLoaded) << "reloaded after use";
    // The delayed restart after an interstitial keeps what the game had.
    driver.RunFor(AdsManager::INTERSTITIAL_RESUME_SECONDS * 2 + 1);
    ExpectRunning();
    // One load, one request and one show, then the load that follows closing. Closing itself adds
    // no event.
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"loaded interstitial", "request interstitial", "show interstitial",
                                        "loaded interstitial"}));
}

TEST_F(Adverts, AdvertsThatBreakOffMidShowGiveTheGameBackAndReload) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::RewardedVideo}) {
        SCOPED_TRACE(std::string(platform::AdFormatName(format)));
        driver.RunFor(LOAD_SECONDS + 0.1);
        int rewards = 0;
        const auto rewarded = AdsManager::OnRewardedCompleted.Subscribe([&rewards] { ++rewards; });
        if (format == AdFormat::Interstitial) {
            ads->ShowInterstitial();
        } else {
            ads->ShowRewarded();
            // A video that is not loaded when requested waits for the loading window to end, so
            // this runs past it. The interstitial shows without such a wait.
            driver.RunFor(AdsManager::LOADING_WINDOW_SECONDS + 0.1);
        }
        driver.RunFrames(2);
        ExpectStopped();
        network->FailShowing(format, "stream lost");
        driver.RunFrames(2);
        ExpectRunning();
        // A video that breaks off earns nothing; the interstitial round checks that it gives no
        // reward either.
        EXPECT_EQ(rewards, 0);
        // The event is static and the handler refers to a local of this round, so it must be
        // removed before the round ends.
        AdsManager::OnRewardedCompleted.Unsubscribe(rewarded);
        driver.RunFor(LOAD_SECONDS + 0.1);
        EXPECT_TRUE(network->IsLoaded(format));
    }
}

TEST_F(Adverts, ARewardedVideoShowsWhenBothLoadedAndItsLoadingWindowIsOver) {
    // The video starts at the later of two moments, the end of loading and the end of the window.
    // Loading in 2 seconds still waits until 5. Loading in 8 takes the overlay away at 5 and shows
    // the video at 8. A video that is ready at the request shows at once, without the overlay.
    struct Case {
        double loadSeconds;
        double overlayUntil;  // 0: never shown
        double shownAt;
    };
    for (const Case c : {Case{0, 0, 0}, Case{2, 5, 5}, Case{8, 5, 8}}) {
        SCOPED_TRACE(c.loadSeconds);
        // Set before the Lobby is loaded again, so that the new controller works with this load
        // time.
        options.loadSeconds = static_cast<float>(c.loadSeconds);
        driver.GetEngine().Scenes().LoadSceneAsync("Lobby");
        driver.RunFrames(3);
        // One more frame lets an instant load finish before the request.
        if (c.loadSeconds == 0) driver.RunFrames(1);
        ads->ShowRewarded();
        driver.RunFrames(1);
        EXPECT_EQ(loading->ActiveInHierarchy(), c.overlayUntil > 0);
        bool shown = network->IsShowing(AdFormat::RewardedVideo);
        double elapsed = 0;
        // Time moves in quarter seconds, which is why 0.3 is allowed below. The limit of 10 ends
        // the loop if the video never starts, and the assertion then fails.
        while (!shown && elapsed < 10) {
            driver.RunFor(0.25);
            elapsed += 0.25;
            // Stops just short of the window's end: for 5 seconds the last check is at 4.75.
            if (elapsed < c.overlayUntil - 0.1) {
                EXPECT_TRUE(loading->ActiveInHierarchy()) << elapsed;
            }
            shown = network->IsShowing(AdFormat::RewardedVideo);
        }
        ASSERT_TRUE(shown);
        EXPECT_NEAR(elapsed, c.shownAt, 0.3);
        EXPECT_FALSE(loading->ActiveInHierarchy());
        ExpectStopped();

        int rewards = 0;
        const auto rewarded = AdsManager::OnRewardedCompleted.Subscribe([&rewards] { ++rewards; });
        // The show time must run out first: a video seen to its end and then closed gives exactly
        // one reward.
        driver.RunFor(options.showSeconds);
        ASSERT_TRUE(network->Close(AdFormat::RewardedVideo));
        driver.RunFrames(2);
        AdsManager::OnRewardedCompleted.Unsubscribe(rewarded);
        EXPECT_EQ(rewards, 1);
        ExpectRunning();
    }
}

TEST_F(Adverts, WithoutFillNothingShowsAndTheGameNeverStops) {
    options.failLoading = true;
    driver.GetEngine().Scenes().LoadSceneAsync("Lobby");
    driver.RunFrames(3);
    // Drops what the first Lobby reported, so the list below covers only the controller without
    // fill.
    analytics->events.clear();
    driver.RunFor(LOAD_SECONDS + 0.1);
    ads->ShowInterstitial();
    ads->ShowRewarded();
    // Goes past the end of the window, when the loading screen must be gone although no video ever
    // came.
    driver.RunFor(AdsManager::LOADING_WINDOW_SECONDS + 1);
    ExpectRunning();
    EXPECT_FALSE(loading->ActiveInHierarchy());
    EXPECT_EQ(CloseButton(), nullptr);
    // Both requests are recorded even though neither leads to a show event.
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"failed show interstitial", "request interstitial", "request rewarded video"}));
}

}  // namespace
