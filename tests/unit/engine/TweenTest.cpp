/*
 * Checks single tweens from creation to their end: positions on the way, delays, loops, pausing,
 * time scale, callbacks, killing and destroyed targets. The fixture owns a driver with 60 virtual
 * frames per second and one box, so an expected position follows from the number of frames run.
 * Tweens are linear unless an ease is set. The objects returned by Tweens are handles, which stay
 * usable after the tween has ended. Parameterised suites cover the property adapters, the loop
 * modes and killing by target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Tweening : public ::testing::Test {
protected:
    // The time scale is static and would leak into later tests. A destructor resets it even when
    // an ASSERT leaves a test early.
    ~Tweening() override { Time::SetTimeScale(1); }

    GameObject& Make(const std::string& name) { return driver.GetEngine().Scenes().ActiveScene().CreateObject(name); }
    Vec2 PositionOf(const GameObject& object) const { return object.transform.localPosition.XY(); }

    // Declared before box, which is made in this driver's scene.
    TestDriver driver;
    GameObject& box = Make("Box");
};

}  // namespace

TEST_F(Tweening, AMoveReachesItsEasedPositionsAndEndsExactlyOnTheTarget) {
    box.transform.localPosition = {0.1f, 0.2f, 5};
    const Tween move = Tweens::Move(box, {60.3f, 120.7f}, 1.0f);
    driver.RunFrames(15);
    // 15 of 60 frames is a quarter of the way, and the way is 60.3 - 0.1 = 60.2.
    EXPECT_NEAR(box.transform.localPosition.x, 0.1f + 60.2f * 0.25f, 1e-3f);
    driver.RunFrames(45);
    // Exact, because adding the full distance to the start could miss the target by a rounding
    // error.
    EXPECT_EQ(PositionOf(box), (Vec2{60.3f, 120.7f}));
    EXPECT_EQ(box.transform.localPosition.z, 5);  // depth is not part of the move
    EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweening, ADegenerateDurationEndsOnTheTargetInTheFirstFrame) {
    // A far too short duration once made more passes than an int holds, and the tween never ended.
    for (const float duration : {1e-30f, std::numeric_limits<float>::quiet_NaN(), -1.0f}) {
        // Back to 0, so that each duration has to move the box itself and cannot pass on the
        // result of the previous one.
        box.transform.localPosition = {};
        const Tween move = Tweens::MoveX(box, 50, duration);
        driver.RunFrames(1);
        EXPECT_EQ(box.transform.localPosition.x, 50) << duration;
        EXPECT_FALSE(move.IsActive()) << duration;
    }
}

TEST_F(Tweening, TheEaseShapesTheProgress) {
    Tweens::MoveX(box, 100, 1.0f).SetEase(EaseType::OutQuad);
    driver.RunFrames(30);
    // Halfway in time, OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the distance.
    EXPECT_NEAR(box.transform.localPosition.x, 75, 1e-3f);
}

TEST_F(Tweening, ADelayedTweenStartsFromWhereTheTargetIsWhenTheDelayEnds) {
    Tweens::MoveX(box, 100, 1.0f).SetDelay(0.5f);
    driver.RunFrames(15);
    box.transform.localPosition.x = 40;  // moved by something else during the delay
    // 29 frames in all, one short of the 0.5 s delay, so the foreign value of 40 must be
    // untouched.
    driver.RunFrames(14);
    EXPECT_EQ(box.transform.localPosition.x, 40);
    driver.RunFrames(31);
    // 60 frames less 30 of delay is half the duration: halfway from 40 to 100.
    EXPECT_NEAR(box.transform.localPosition.x, 70, 1e-3f);
}

namespace {

// Values behind the getter/setter adapters.
struct Backing {
    float value = 0;
    Color color = Color::Black();
};

// One adapter each: made on the object over 1 s, read back halfway (50).
struct AdapterCase {
    std::string name;
    // The tween may keep references to the Backing, which must therefore outlive the frames that
    // run it.
    std::function<void(GameObject&, Backing&)> make;
    // Folds what was driven into one number that is 50 at halftime, so one test body serves all
    // adapters.
    std::function<float(const GameObject&, const Backing&)> read;
};

// Lets GoogleTest show the case name in failures; it is found through the namespace of the type.
void PrintTo(const AdapterCase& c, std::ostream* os) { *os << c.name; }

class TweenAdapter : public Tweening, public ::testing::WithParamInterface<AdapterCase> {};

}  // namespace

TEST_P(TweenAdapter, DrivesItsProperty) {
    Backing backing;
    GetParam().make(box, backing);
    driver.RunFrames(30);
    EXPECT_NEAR(GetParam().read(box, backing), 50, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, TweenAdapter,
    ::testing::Values(AdapterCase{"MoveX", [](GameObject& o, Backing&) { Tweens::MoveX(o, 100, 1); },
                                  [](const GameObject& o, const Backing&) { return o.transform.localPosition.x; }},
                      AdapterCase{"MoveY", [](GameObject& o, Backing&) { Tweens::MoveY(o, 100, 1); },
                                  [](const GameObject& o, const Backing&) { return o.transform.localPosition.y; }},
                      AdapterCase{"Move",
                                  [](GameObject& o, Backing&) {
                                      Tweens::Move(o, {100, 300}, 1);
                                  },
                                  [](const GameObject& o, const Backing&) {
                                      // Halfway is (50, 150), and 150 - 2 * 50 = 50. Swapped axes
                                      // or an axis standing still would give another number.
                                      return o.transform.localPosition.y - o.transform.localPosition.x * 2;
                                  }},
                      AdapterCase{"MoveWorld",
                                  [](GameObject& o, Backing&) {
                                      // Starts at the world origin, wherever the local position
                                      // puts the object, so that halfway is x = 50.
                                      o.transform.SetWorldPosition({0, 0});
                                      Tweens::MoveWorld(o, {100, 0}, 1);
                                  },
                                  [](const GameObject& o, const Backing&) { return o.transform.WorldPosition().x; }},
                      AdapterCase{"Scale",
                                  [](GameObject& o, Backing&) {
                                      Tweens::Scale(o, {101, 201}, 1);
                                  },
                                  [](const GameObject& o, const Backing&) {
                                      // Halfway the two axes differ by (201 - 101) / 2 = 50; a
                                      // start scale equal on both axes cancels out.
                                      return o.transform.localScale.y - o.transform.localScale.x;
                                  }},
                      AdapterCase{"Rotate", [](GameObject& o, Backing&) { Tweens::Rotate(o, 100, 1); },
                                  [](const GameObject& o, const Backing&) { return o.transform.localRotation; }},
                      AdapterCase{"FloatTo",
                                  [](GameObject& o, Backing& b) {
                                      Tweens::FloatTo(
                                          o, [&b] { return b.value; }, [&b](float v) { b.value = v; }, 100, 1);
                                  },
                                  [](const GameObject&, const Backing& b) { return b.value; }},
                      AdapterCase{"ColorTo",
                                  [](GameObject& o, Backing& b) {
                                      Tweens::ColorTo(
                                          o, [&b] { return b.color; }, [&b](Color c) { b.color = c; }, {1, 0, 1, 0}, 1);
                                  },
                                  // From opaque black to clear magenta: every channel halfway.
                                  [](const GameObject&, const Backing& b) {
                                      // Red, blue and the lost alpha are 0.5 each, so 1.5 * 100 /
                                      // 3 = 50. Green should stay 0 and is added so that a change
                                      // in it shows.
                                      return (b.color.r + (1 - b.color.a) + b.color.b) * 100 / 3 + b.color.g;
                                  }}),
    [](const auto& info) { return info.param.name; });

namespace {

// x from 0 to 100 over 1 s with these loops, looked at after some seconds.
struct LoopCase {
    std::string name;
    // -1 repeats without end.
    int loops;
    LoopType type;
    // One pass takes 1 s, so the whole part counts finished passes and the fraction is the
    // progress of the current one.
    double seconds;
    float expectedX;
    bool stillActive;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public Tweening, public ::testing::WithParamInterface<LoopCase> {};

}  // namespace

TEST_P(TweenLoops, EndWhereTheirCountSays) {
    const LoopCase& loop = GetParam();
    const Tween tween = Tweens::MoveX(box, 100, 1).SetLoops(loop.loops, loop.type);
    driver.RunFor(loop.seconds);
    EXPECT_NEAR(box.transform.localPosition.x, loop.expectedX, 1e-3f);
    EXPECT_EQ(tween.IsActive(), loop.stillActive);
}

// Yoyo runs the second, fourth and further even passes backwards: at 1.25 s it is a quarter of the
// way back, at 75. At 11.25 s the twelfth pass is running, also backwards, so x is 75 again. Ended
// Yoyo tweens rest at 0 after an even count and at 100 after an odd one.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{"YoyoSecondPassRunsBack", 2, LoopType::Yoyo, 1.25, 75, true},
                                           LoopCase{"RestartSecondPassRunsAgain", 2, LoopType::Restart, 1.25, 25, true},
                                           LoopCase{"YoyoEvenCountEndsAtTheStart", 2, LoopType::Yoyo, 3, 0, false},
                                           LoopCase{"YoyoOddCountEndsAtTheEnd", 3, LoopType::Yoyo, 4, 100, false},
                                           LoopCase{"RestartEndsAtTheEnd", 2, LoopType::Restart, 3, 100, false},
                                           LoopCase{"EndlessYoyoGoesOn", -1, LoopType::Yoyo, 11.25, 75, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Tweening, StartIsCalledOnceAfterTheDelayAndCompleteOnceAfterTheLastLoop) {
    std::vector<std::string> calls;
    int updates = 0;
    // Adds the frame number to each entry, so one comparison checks order, count and time.
    auto at = [&calls](const char* what) { calls.push_back(what + std::to_string(Time::FrameCount())); };
    Tweens::MoveX(box, 100, 0.1f)
        .SetDelay(0.1f)
        .SetLoops(2, LoopType::Yoyo)
        .OnStart([&] { at("start@"); })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { at("complete@"); });
    driver.RunFrames(30);
    // 6 frames of delay, then 2 loops of 6 frames.
    EXPECT_THAT(calls, ElementsAre("start@6", "complete@18"));
    // Frames 6 to 18 inclusive: the frame that starts the tween and the one that completes it both
    // count as updates.
    EXPECT_EQ(updates, 13);
}

TEST_F(Tweening, AtTimeScaleZeroUnscaledTweensRunAndScaledOnesStandStill) {
    GameObject& popup = Make("Popup");
    Time::SetTimeScale(0);
    Tweens::MoveX(box, 100, 0.5f);
    Tweens::MoveX(popup, 100, 0.5f).SetUnscaled();
    // RunFor measures unscaled time, so it also ends at time scale 0.
    driver.RunFor(1);
    EXPECT_EQ(box.transform.localPosition.x, 0);
    EXPECT_EQ(popup.transform.localPosition.x, 100);

    Time::SetTimeScale(0.5f);
    driver.RunFor(0.5);
    // 0.5 s at half speed is 0.25 s of scaled time, half of the duration. The second spent at
    // scale 0 must not be caught up.
    EXPECT_NEAR(box.transform.localPosition.x, 50, 1e-3f);
}

TEST_F(Tweening, APausedTweenHoldsUntilPlayedAgain) {
    const Tween tween = Tweens::MoveX(box, 100, 1);
    driver.RunFrames(15);
    tween.Pause();
    driver.RunFrames(30);
    // Still the value after 15 frames; the 30 paused frames add nothing, and after Play the tween
    // goes on from there instead of jumping ahead.
    EXPECT_NEAR(box.transform.localPosition.x, 25, 1e-3f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    driver.RunFrames(15);
    EXPECT_NEAR(box.transform.localPosition.x, 50, 1e-3f);
}

namespace {

class KillByTarget : public Tweening, public ::testing::WithParamInterface<bool> {};

}  // namespace

TEST_P(KillByTarget, EndsOnlyThatObjectsTweensCompletingThemWhenAsked) {
    const bool complete = GetParam();
    GameObject& other = Make("Other");
    int completions = 0;
    Tweens::MoveX(box, 100, 1).OnComplete([&] { ++completions; });
    // An endless tween has no last loop, yet completing it must still call back once and leave the
    // rotation at 90.
    Tweens::Rotate(box, 90, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    const Tween others = Tweens::MoveX(other, 100, 1);
    driver.RunFrames(30);

    Tweens::KillTweensOf(box, complete);
    EXPECT_FALSE(Tweens::IsTweening(box));
    EXPECT_EQ(completions, complete ? 2 : 0);
    // 30 of 60 frames have run, so a quiet kill leaves x at 50 and the rotation at 45, while a
    // completing one moves both to their targets.
    EXPECT_NEAR(box.transform.localPosition.x, complete ? 100 : 50, 1e-3f);
    EXPECT_NEAR(box.transform.localRotation, complete ? 90 : 45, 1e-3f);

    // Further frames show that the killed tweens no longer write to the box while the tween of the
    // other object goes on to 45 / 60 of its way.
    driver.RunFrames(15);
    EXPECT_NEAR(box.transform.localPosition.x, complete ? 100 : 50, 1e-3f);
    EXPECT_TRUE(others.IsActive());
    EXPECT_NEAR(other.transform.localPosition.x, 75, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Kill, KillByTarget, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Completing" : "Quietly"; });

TEST_F(Tweening, KillAllEndsEveryTweenAndSequenceWhereTheyStand) {
    GameObject& other = Make("Other");
    int completions = 0;
    // One of each kind: a plain tween, a sequence with a callback, and a delayed call on unscaled
    // time. After 6 frames none has finished, so a completion counted later would come from
    // something that survived the kill.
    Tweens::MoveX(box, 100, 1).OnComplete([&] { ++completions; });
    Tweens::NewSequence().Append(Tweens::MoveX(other, 100, 1)).AppendCallback([&] { ++completions; });
    Tweens::DelayedCall(0.2f, [&] { ++completions; }).SetUnscaled();
    driver.RunFrames(6);

    Tweens::KillAll();
    EXPECT_EQ(driver.GetEngine().GetTweens().ActiveCount(), 0u);
    // Long enough for each of the three to have reached its end.
    driver.RunFrames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(box.transform.localPosition.x, 10, 1e-3f);
    EXPECT_NEAR(other.transform.localPosition.x, 10, 1e-3f);
}

TEST_F(Tweening, ADestroyedTargetEndsItsTweensQuietly) {
    int calls = 0;
    const Tween tween = Tweens::MoveX(box, 100, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    driver.RunFrames(10);
    GameObject::Destroy(box);
    // Read after Destroy, so that only calls made from here on count.
    const int before = calls;
    // Two seconds, twice the duration, so a tween still alive would have completed and called
    // back.
    driver.RunFrames(120);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_LE(calls, before + 1);  // at most the frame in which it was destroyed
    EXPECT_EQ(driver.GetEngine().GetTweens().ActiveCount(), 0u);
}

TEST_F(Tweening, AnEndedTweensHandleNeverReachesTheTweenThatReusesItsSlot) {
    Tween first = Tweens::MoveX(box, 100, 0.1f);
    // The first tween needs 6 frames, so it has ended and its slot is free.
    driver.RunFrames(10);
    const Tween second = Tweens::MoveX(box, 0, 1);
    // The reuse is what the test depends on; with different slots the checks below would prove
    // nothing.
    ASSERT_EQ(first.Id().slot, second.Id().slot);

    first.Kill();
    // Calls on an ended handle have no effect but can still be chained. If they reached the second
    // tween, its delay and loops would keep it from ending within the 60 frames.
    first.SetDelay(5).SetLoops(3);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    driver.RunFrames(60);
    EXPECT_EQ(box.transform.localPosition.x, 0);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(Tweening, ACompletionCallbackCanChainTheNextTweenOfTheSameObject) {
    // The new tween is created while the engine is still handling the end of the old one, on the
    // same object. It must neither be dropped nor be ended along with its predecessor.
    Tweens::MoveX(box, 100, 0.5f).OnComplete([this] { Tweens::MoveY(box, 100, 0.5f); });
    driver.RunFor(0.75);
    EXPECT_EQ(box.transform.localPosition.x, 100);
    // The second move has had 0.25 of its 0.5 s, counted from the completion of the first.
    EXPECT_NEAR(box.transform.localPosition.y, 50, 1e-3f);
    EXPECT_TRUE(Tweens::IsTweening(box));
}

TEST_F(Tweening, ADelayedCallWaitsItsSecondsOfItsOwnTime) {
    int calls = 0;
    Time::SetTimeScale(0);
    Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetUnscaled();
    // 0.5 s is 30 frames, so one is still missing here. The next 10 pass the due time with some to
    // spare and would reveal a second call.
    driver.RunFrames(29);
    EXPECT_EQ(calls, 0);
    driver.RunFrames(10);
    EXPECT_EQ(calls, 1);
}
