/*
 * Checks how a mixer turns decibel levels into linear gain and how its fades move a level over
 * time. The level tests use a mixer of their own with one added parameter. The fade tests use the
 * engine's mixer, which moves on as the driver runs frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

struct LevelCase {
    float decibels;
    float gain;
    float storedDb;  // what GetFloat reads back after SetFloat
};

class MixerLevels : public ::testing::TestWithParam<LevelCase> {};

// Starts from 1, a level the mixer does not store because it clamps to 0, so an unwritten result
// cannot pass for a real one.
float MusicDb(Mixer& mixer) {
    float db = 1;
    EXPECT_TRUE(mixer.GetFloat("Music", db));
    return db;
}

// The engine's mixer on the virtual clock; the engine advances its fades.
class AudioMixerFades : public ::testing::Test {
public:
    TestDriver driver;
    // Fetched after the driver above has been constructed, since members are initialised in this
    // order.
    Mixer& mixer = Audio::Current().GetMixer();
};

}  // namespace

TEST_P(MixerLevels, DecibelsBecomeLinearGainAndMinus80IsSilence) {
    const LevelCase& c = GetParam();
    EXPECT_NEAR(Mixer::ToGain(c.decibels), c.gain, 1e-4) << c.decibels;
    Mixer mixer;
    mixer.AddParameter("Music");
    ASSERT_TRUE(mixer.SetFloat("Music", c.decibels));
    EXPECT_NEAR(MusicDb(mixer), c.storedDb, 1e-4) << c.decibels;
    EXPECT_NEAR(mixer.Gain("Music"), c.gain, 1e-4) << c.decibels;
}

// Gain is 10^(dB / 20), so -20 gives 0.1. Levels are held between -80 and 0: 12 is stored as 0 and
// -200 as -80. At -80 the gain is exactly 0 rather than 0.0001, and NaN counts as silence.
INSTANTIATE_TEST_SUITE_P(AudioMixer, MixerLevels,
                         ::testing::Values(LevelCase{0, 1, 0}, LevelCase{-6.0206f, 0.5f, -6.0206f},
                                           LevelCase{-15, 0.17783f, -15}, LevelCase{-20, 0.1f, -20},
                                           LevelCase{-60, 0.001f, -60}, LevelCase{-80, 0, -80}, LevelCase{-200, 0, -80},
                                           LevelCase{12, 1, 0},
                                           LevelCase{std::numeric_limits<float>::quiet_NaN(), 0, -80}));

TEST(AudioMixer, UnknownParametersAreRefused) {
    Mixer mixer;
    float db = 5;
    EXPECT_FALSE(mixer.SetFloat("Voice", -10));
    EXPECT_FALSE(mixer.GetFloat("Voice", db));
    EXPECT_FALSE(mixer.FadeParameter("Voice", 0, 1));
    // A refused read leaves the caller's variable as it was.
    EXPECT_EQ(db, 5);
    EXPECT_EQ(mixer.Gain("Voice"), 0);
}

TEST_F(AudioMixerFades, AFadeMovesTheLevelOverItsSecondsOfUnscaledTime) {
    mixer.SetFloat("Music", -15);
    mixer.FadeParameter("Music", 0, 1);
    Time::SetTimeScale(0);  // a window pauses the game; the dip still recovers
    driver.RunFor(0.5);
    // The fade is linear in decibels, not in gain: halfway from -15 to 0 is -7.5.
    EXPECT_NEAR(MusicDb(mixer), -7.5f, 0.01f);
    EXPECT_TRUE(mixer.IsFading("Music"));
    driver.RunFor(0.5);
    EXPECT_FLOAT_EQ(MusicDb(mixer), 0);
    EXPECT_FALSE(mixer.IsFading("Music"));
    float sounds = 1;
    mixer.GetFloat("Sounds", sounds);
    EXPECT_EQ(sounds, 0) << "other parameters are untouched";
}

TEST_F(AudioMixerFades, ANewFadeRestartsFromTheLevelNowAndTakesItsFullTime) {
    mixer.SetFloat("Music", -15);
    mixer.FadeParameter("Music", 0, 1);
    driver.RunFor(0.6);
    // The first fade has reached -6 by now. Had it kept its own end time, the level would be 0
    // after the next 0.5 s instead of -7.5.
    mixer.SetFloat("Music", -15);  // a second sound dips again
    mixer.FadeParameter("Music", 0, 1);
    driver.RunFor(0.5);
    EXPECT_NEAR(MusicDb(mixer), -7.5f, 0.01f);
    driver.RunFor(0.5);
    EXPECT_FLOAT_EQ(MusicDb(mixer), 0);
}

TEST_F(AudioMixerFades, SettingALevelDuringAFadeStopsTheFade) {
    mixer.SetFloat("Music", -15);
    mixer.FadeParameter("Music", 0, 1);
    driver.RunFor(0.3);
    mixer.SetFloat("Music", -80);  // music switched off mid-dip
    // Runs well past the fade's one second, so a fade still alive would have raised the level to
    // 0.
    driver.RunFor(2);
    EXPECT_FLOAT_EQ(MusicDb(mixer), -80);
    EXPECT_EQ(mixer.Gain("Music"), 0);
}
