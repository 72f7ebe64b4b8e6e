/*
 * Runs a ParticleEmitter frame by frame and counts what is alive, using simple rates and lifetimes
 * so the expected numbers can be worked out by hand. The fixture makes one emitter with a fixed
 * lifetime, and each test sets the rest before Burst or Play. Frames last 1/60 s, and counts from
 * a steady rate are allowed to be off by one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Particles : public ::testing::Test {
protected:
    Particles() : object(driver.GetEngine().Scenes().ActiveScene().CreateObject("Emitter")) {
        object.transform.SetAnchors({0, 0});
        emitter = &object.AddComponent<ParticleEmitter>(3);
        emitter->lifetimeMin = emitter->lifetimeMax = 0.5f;
    }
    // Must be declared before object, since members are built in this order and the object is
    // created in the driver's scene.
    TestDriver driver;
    GameObject& object;
    ParticleEmitter* emitter;
};

}  // namespace

TEST_F(Particles, ABurstLivesItsLifetimeAndFallsUnderGravity) {
    emitter->speedMin = emitter->speedMax = 0;
    emitter->gravity = {0, 1000};
    emitter->Burst(20);
    EXPECT_EQ(emitter->AliveCount(), 20u);
    // With no starting speed the fall is about 1000 * 0.25 * 0.25 / 2 = 31 units, above the 20
    // checked below. Sixteen more frames make 31, just past the 0.5 s lifetime.
    driver.RunFrames(15);  // 0.25 s
    ASSERT_EQ(emitter->AliveCount(), 20u);
    for (const auto& particle : emitter->Particles()) EXPECT_GT(particle.position.y, 20.0f);
    driver.RunFrames(16);
    EXPECT_EQ(emitter->AliveCount(), 0u);
}

TEST_F(Particles, PlayingEmitsAtItsRateAlongTheEmittersPathUntilStopped) {
    emitter->rate = 120;
    emitter->speedMin = emitter->speedMax = 0;
    emitter->gravity = {};
    emitter->lifetimeMin = emitter->lifetimeMax = 10;
    emitter->Play();
    for (int frame = 0; frame < 30; ++frame) {
        object.transform.localPosition.x += 10;  // the emitter sweeps right: a trail
        driver.RunFrames(1);
    }
    // 30 frames are 0.5 s, and 120 a second gives 60. The 10 s lifetime keeps any from expiring.
    EXPECT_NEAR(static_cast<double>(emitter->AliveCount()), 60, 1);
    float leftmost = 1e9f, rightmost = -1e9f;
    for (const auto& particle : emitter->Particles()) {
        leftmost = std::min(leftmost, particle.position.x);
        rightmost = std::max(rightmost, particle.position.x);
    }
    EXPECT_LT(leftmost, 20);
    EXPECT_GT(rightmost, 290);

    // A plain Stop ends emission but lets living particles go on; Stop(true) removes them at once.
    emitter->Stop();
    driver.RunFrames(10);
    EXPECT_NEAR(static_cast<double>(emitter->AliveCount()), 60, 1);
    emitter->Stop(true);
    EXPECT_EQ(emitter->AliveCount(), 0u);
}

TEST_F(Particles, ScaledTimeStopsThemWhileUnscaledTimeGoesOn) {
    emitter->Burst(5);
    Time::SetTimeScale(0);
    driver.RunFrames(60);
    EXPECT_EQ(emitter->AliveCount(), 5u);
    emitter->unscaledTime = true;
    driver.RunFrames(31);
    EXPECT_EQ(emitter->AliveCount(), 0u);
    // The time scale is set through a static call and not through the driver, so it is put back
    // for later tests.
    Time::SetTimeScale(1);
}

TEST_F(Particles, AFixedDurationEndsEmissionByItself) {
    emitter->rate = 60;
    emitter->duration = 0.25f;
    emitter->Play();
    // 20 frames are 0.33 s: past the 0.25 s duration, which gives 60 * 0.25 = 15 particles, but
    // short of their 0.5 s lifetime.
    driver.RunFrames(20);
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_NEAR(static_cast<double>(emitter->AliveCount()), 15, 1);
}
