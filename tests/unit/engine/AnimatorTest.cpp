/*
 * Drives an animator frame by frame on a virtual clock and checks what its clips do to an object's
 * transform and graphic. Each test maps clips to triggers or booleans, sets one, runs frames and
 * reads the pose back. A set trigger or boolean takes effect in a later frame, not in the call, so
 * the timings allow one extra frame.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
public:
    AnimatorTest()
        : object(driver.GetEngine().Scenes().ActiveScene().CreateObject("Coin")),
          graphic(object.AddComponent<Graphic>()),
          animator(object.AddComponent<Animator>()) {
        // The rest pose differs from the defaults, so a clip that ignored it or restored a default
        // would be noticed.
        object.transform.localScale = {2, 2};
        object.transform.localRotation = 10;
        graphic.color = Color{0.5f, 0.5f, 0.5f, 0.8f};
    }

    // Must stay the first member: members are initialised in declaration order, and the references
    // below come from this driver's engine.
    TestDriver driver;
    GameObject& object;
    Graphic& graphic;
    Animator& animator;
};

}  // namespace

TEST_F(AnimatorTest, ATriggerPlaysItsClipFromTheRestPoseAndGivesThePoseBackAtTheEnd) {
    animator.Map("Win", Clip::Pulse(1.5f, 0.4f, 2));
    animator.SetTrigger("Win");
    driver.RunFrames(1);
    EXPECT_EQ(animator.PlayingClip(), "Pulse");
    // A pulse lasts 0.4 s, so at 0.2 s the scale is 2 * 1.5 = 3. The waits add up to 0.85 s, just
    // past the two pulses' 0.8 s.
    driver.RunFor(0.2);  // the top of the first pulse
    EXPECT_NEAR(object.transform.localScale.x, 3, 0.05);
    object.transform.localRotation = 45;  // moved by other code: the pulse leaves rotation alone
    driver.RunFor(0.2);
    EXPECT_NEAR(object.transform.localScale.x, 2, 0.1);
    EXPECT_TRUE(animator.IsPlaying()) << "two pulses";
    driver.RunFor(0.45);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(object.transform.localScale.x, 2);
    EXPECT_FLOAT_EQ(object.transform.localRotation, 45);
}

TEST_F(AnimatorTest, AResetTriggerWithdrawsItBeforeTheAnimatorTakesIt) {
    animator.Map("Win", Clip::Pulse());
    animator.SetTrigger("Win");
    animator.ResetTrigger("Win");
    animator.SetTrigger("Lose");  // not mapped: a warning, nothing plays
    driver.RunFrames(5);
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(AnimatorTest, ABooleanLoopsItsClipWhileTrueAndStopsBackToRest) {
    animator.MapBool("Spinning", Clip::Spin(90));
    animator.SetBool("Spinning", true);
    driver.RunFor(1.0);
    animator.SetBool("Spinning", true);  // unchanged: keeps turning, no restart
    driver.RunFor(1.0);
    // Two seconds at 90 degrees a second give 180 on top of the rest rotation of 10. One frame of
    // 1/60 s, 1.5 degrees, goes to starting the clip.
    EXPECT_NEAR(object.transform.localRotation, 10 + 180 - 1.5, 2);
    animator.SetBool("Spinning", false);
    driver.RunFrames(1);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(object.transform.localRotation, 10);
    EXPECT_FALSE(animator.GetBool("Spinning"));
}

TEST_F(AnimatorTest, FlashAndGlowDriveTheGraphicColourOnTheChosenTime) {
    animator.Map("Hit", Clip::Flash(Color::White(), 0.5f));
    animator.Map("Idle", Clip::Glow(0.2f, 2.0f));
    animator.useUnscaledTime = true;
    Time::SetTimeScale(0);
    animator.SetTrigger("Hit");
    // Half of the 0.5 s flash, plus the frame that takes the trigger. Scaled time is stopped, so
    // only unscaled time can move it.
    driver.RunFor(0.25 + 1.0 / 60);
    EXPECT_NEAR(graphic.flash.a, 1, 0.01) << "the light laid over the graphic at its height";
    EXPECT_EQ(graphic.color, (Color{0.5f, 0.5f, 0.5f, 0.8f})) << "a flash lightens, it does not tint";

    animator.SetTrigger("Idle");  // replaces the flash, which takes its light away
    driver.RunFor(1.0 + 1.0 / 60);
    EXPECT_EQ(graphic.flash.a, 0);
    EXPECT_FLOAT_EQ(graphic.color.r, 0.5f);
    // Halfway through its 2 s the glow is at its lowest: the rest alpha 0.8 times 0.2 is 0.16.
    EXPECT_NEAR(graphic.color.a, 0.8f * 0.2f, 0.01);

    animator.useUnscaledTime = false;
    const Color held = graphic.color;
    driver.RunFor(0.5);
    EXPECT_EQ(graphic.color, held) << "scaled time stands still";
    // Switching the object off gives back the rest alpha at once, with no further frame.
    object.SetActive(false);
    EXPECT_FLOAT_EQ(graphic.color.a, 0.8f);
}
