/*
 * Checks how the stored sound and music switches read, and how the audio manager moves the mixer
 * levels when effects play or a switch changes. The first test uses a preferences file of its own.
 * The others load a scene that creates the manager, call it, let simulated time pass and read
 * decibels from the engine's mixer. A playing effect lowers the music to -15 dB for a second, and
 * a channel switched off sits at -80 dB.
 */
#include "game/foundation/AudioManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(AudioSwitches, StoredValuesReadAsTheSwitchesWithTwoMeaningOff) {
    testsupport::TempFolder dir;
    engine::Preferences preferences(dir.File("prefs.json"));
    AudioSwitches switches(preferences);
    EXPECT_TRUE(switches.IsSoundEnable());  // nothing stored: on
    EXPECT_TRUE(switches.IsMusicEnable());
    struct Case {
        int stored;
        bool on;
    };
    // Only exactly 2 reads as off. Values such as 0, 3 and -2 read as on, so comparing with 1 or
    // testing for non-zero would break this.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, true}, Case{-2, true}}) {
        preferences.SetInt(AudioSwitches::MUSIC_KEY, c.stored);
        EXPECT_EQ(switches.IsMusicEnable(), c.on) << c.stored;
    }
    switches.SetMusicEnabling(false);
    switches.SetSoundEnabling(true);
    EXPECT_EQ(preferences.GetInt(AudioSwitches::MUSIC_KEY), 2);
    EXPECT_EQ(preferences.GetInt(AudioSwitches::SOUNDS_KEY), 1);
}

// A scene with the audio manager over the engine's (silent) audio, with the
// preferences in a folder of its own.
class AudioManagerScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder is chosen before the shared preferences are cleared, so switches left by
        // an earlier test cannot leak in.
        ASSERT_TRUE(engine::DataFolder::Use(dir.Path()));
        engine::Preferences::Shared().DeleteAll();
        driver.GetEngine().Scenes().Register("AFRICA", [this](engine::Scene& scene) {
            audio = &scene.CreateObject("AudioManager").AddComponent<AudioManager>();
        });
        // The load is asynchronous, so frames have to run before the scene's builder has set the
        // audio pointer that the tests use.
        driver.GetEngine().Scenes().LoadSceneAsync("AFRICA");
        driver.RunFrames(2);
    }
    float Level(std::string_view parameter) {
        // Starts at 1, a level no test expects, so a value left unwritten cannot pass for 0 dB.
        float decibels = 1;
        driver.GetEngine().GetAudio().GetMixer().GetFloat(parameter, decibels);
        return decibels;
    }
    // Declared before the driver, so the folder is destroyed after the engine that uses it.
    testsupport::TempFolder dir;
    engine::TestDriver driver;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerScene, TurningMusicOffSilencesItAndEffectsNoLongerDipIt) {
    audio->SetMusicEnabling(false);
    audio->SetMusicOff();
    EXPECT_EQ(Level(engine::Audio::MUSIC), -80);
    // A dip to -15 dB here would make the silenced music audible again, so the level has to stay
    // at -80.
    audio->PlaySound(Sound::Win);
    driver.RunFor(0.5);
    EXPECT_EQ(Level(engine::Audio::MUSIC), -80);
    audio->SetMusicEnabling(true);
    audio->SetMusicOn();
    EXPECT_EQ(Level(engine::Audio::MUSIC), 0);
}

TEST_F(AudioManagerScene, EachEffectRestartsTheOneSecondDip) {
    audio->PlaySound(Sound::Win);
    EXPECT_EQ(Level(engine::Audio::MUSIC), -15);
    driver.RunFor(0.5);
    audio->PlaySound(Sound::BigWin);
    EXPECT_EQ(Level(engine::Audio::MUSIC), -15);
    // The second effect came at 0.5 s, so at 1.4 s the first dip would be over but the restarted
    // one still has 0.1 s to go. At 1.6 s it has ended too.
    driver.RunFor(0.9);
    EXPECT_LT(Level(engine::Audio::MUSIC), -0.5f);
    driver.RunFor(0.2);
    EXPECT_EQ(Level(engine::Audio::MUSIC), 0);
}

TEST_F(AudioManagerScene, ReelStopsPlayQuieterThanTheNextEffect) {
    audio->PlaySound(Sound::ReelStop);
    EXPECT_FLOAT_EQ(driver.GetEngine().GetAudio().Effects().volume, 0.66f);
    // The volume belongs to the one effects source, so the 0.66 of a reel stop would carry over
    // unless the next effect sets it again.
    audio->PlaySound(Sound::Win);
    EXPECT_FLOAT_EQ(driver.GetEngine().GetAudio().Effects().volume, 1.0f);
}

TEST_F(AudioManagerScene, SoundsSwitchedOffSilenceTheEffectsAndLeaveTheMusicUndipped) {
    audio->SetSoundEnabling(false);
    audio->PlaySound(Sound::BetIncrease);
    EXPECT_EQ(Level(engine::Audio::SOUNDS), -80);
    EXPECT_EQ(Level(engine::Audio::MUSIC), 0);
    EXPECT_TRUE(audio->soundTurnOff);
}

TEST_F(AudioManagerScene, AnIdentifierWithoutAClipIsAnErrorAndPlaysNothing) {
    // With both tables empty each lookup fails, and each failed call logs one message naming its
    // identifier.
    audio->audioData.soundClips.clear();
    audio->audioData.music.clear();
    testsupport::LogCapture log;
    audio->PlaySound(Sound::Win);
    audio->PlayMusic(Music::BackgroundMusic);
    EXPECT_EQ(log.messages, (std::vector<std::string>{"Sound Win not found =(", "Music BackgroundMusic not found =("}));
}

}  // namespace
