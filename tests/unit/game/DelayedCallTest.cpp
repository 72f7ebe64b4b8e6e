/*
 * Checks that delayed calls and the on-screen clock follow real time rather than game time. Each
 * test starts in a small lobby scene whose requester component can own a call. The tests then
 * pause the game, disable or destroy the requester, or change scenes, and count the calls that
 * arrive as the driver advances the frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"
#include "game/foundation/CurrentTime.h"
#include "game/foundation/Tarvotween.h"
#include "tests/support/FullMatch.h"

using engine::TestDriver;
using engine::Time;

namespace {

class Requester : public engine::Component {};

class DelayedCall : public ::testing::Test {
protected:
    void SetUp() override {
        driver.GetEngine().Scenes().Register(
            "Lobby", [](engine::Scene& scene) { scene.CreateObject("Requester").AddComponent<Requester>(); });
        driver.GetEngine().Scenes().LoadSceneAsync("Lobby");
        driver.RunFrames(2);
        // Looked up only after the frames above, since the scene and its component exist once the
        // load has run.
        requester = driver.GetEngine().Scenes().FindObjectOfType<Requester>();
        ASSERT_NE(requester, nullptr);
    }
    // The time scale is static and outlives the fixture, so a test that paused the game would
    // otherwise leave the next one paused.
    void TearDown() override { Time::SetTimeScale(1); }

    // Runs until the call lands; the engine clock's time when it did.
    double RunUntilCalled(const int& calls, double timeout = 10) {
        // Measured from here, so the result equals the delay only if this runs right after the
        // call is scheduled. On a timeout the test is marked failed and the time waited is
        // returned.
        const double start = Time::RealtimeSinceStartup();
        EXPECT_TRUE(driver.RunUntil([&calls] { return calls > 0; }, timeout));
        return Time::RealtimeSinceStartup() - start;
    }

    TestDriver driver;
    Requester* requester = nullptr;
};

TEST_F(DelayedCall, GoesOnWhileTheGameIsPausedAndHonoursTheFraction) {
    Time::SetTimeScale(0);
    const double pausedAt = Time::TimeSinceStart();
    int calls = 0;
    Tarvotween::OnDelayEnd([&calls] { ++calls; }, 1.5);
    // Stops 0.05 s short of the delay; the next run reaches 1.55 s. A delay cut to whole seconds
    // would already have fired.
    driver.RunFor(1.45);
    EXPECT_EQ(calls, 0);
    driver.RunFor(0.1);
    EXPECT_EQ(calls, 1);
    driver.RunFor(3);
    EXPECT_EQ(calls, 1) << "called once only";
    EXPECT_EQ(Time::TimeSinceStart(), pausedAt) << "game time stood still meanwhile";
}

TEST_F(DelayedCall, IsNotStoppedByItsRequesterBeingDisabled) {
    int calls = 0;
    Tarvotween::OnDelayEnd(
        *requester, [&calls] { ++calls; }, 2.9);
    requester->SetEnabled(false);
    // A call can land only on a frame, so it may be off by one frame of 1/60 s, plus a little for
    // rounding.
    EXPECT_NEAR(RunUntilCalled(calls), 2.9, 1.0 / 60 + 1e-9);
}

TEST_F(DelayedCall, OutlivesASceneLoad) {
    int calls = 0;
    Tarvotween::OnDelayEnd([&calls] { ++calls; }, 1);
    driver.GetEngine().Scenes().Register("AFRICA", [](engine::Scene&) {});
    driver.GetEngine().Scenes().LoadSceneAsync("AFRICA");
    EXPECT_NEAR(RunUntilCalled(calls), 1, 1.0 / 60 + 1e-9);
    EXPECT_EQ(driver.GetEngine().Scenes().ActiveSceneName(), "AFRICA");
}

TEST_F(DelayedCall, DoesNothingWhenItsOwnerIsGone) {
    int calls = 0;
    Tarvotween::OnDelayEnd(
        *requester, [&calls] { ++calls; }, 1);
    // Destroys the whole object that owns the call. Disabling the component, as tested above, does
    // not cancel it.
    engine::GameObject::Destroy(requester->Owner());
    driver.RunFor(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCall, ClockTextIsRefreshedEverySecondOfRealTime) {
    std::vector<std::string> shown;
    auto& clock = driver.GetEngine().Scenes().ActiveScene().CreateObject("Clock").AddComponent<CurrentTime>();
    clock.time = [&shown](const std::string& text) { shown.push_back(text); };
    Time::SetTimeScale(0);
    // The extra 0.05 s puts the third refresh clearly inside the run and the fourth well outside
    // it.
    driver.RunFor(3.05);
    ASSERT_EQ(shown.size(), 4u) << "at start, then after 1, 2 and 3 seconds";
    EXPECT_TRUE(testsupport::FullMatch(shown.back(), R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})")) << shown.back();
}

}  // namespace
