#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/testing/TestDriver.h"

using namespace engine;

TEST(AudioPlayers, MusicFadesInAndOutOnUnscaledTime) {
    MusicPlayer music;
    music.Play("LobbyMusic", 2);
    music.Update(1);
    EXPECT_FLOAT_EQ(music.FadeLevel(), 0.5f);
    music.Update(5);
    EXPECT_FLOAT_EQ(music.FadeLevel(), 1);

    music.Stop(0.5f);
    music.Update(0.25f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.FadeLevel(), 0.5f);
    music.Update(0.25f);
    EXPECT_FALSE(music.IsPlaying());

    music.Play("LobbyMusic");
    EXPECT_FLOAT_EQ(music.FadeLevel(), 1) << "no fade: full at once";
    music.Stop(0.5f);
    music.Play("SavannaMusic", 1);  // a new track while the old one fades out
    music.Update(2);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Clip(), "SavannaMusic");
}

TEST(AudioPlayers, EffectsOverlapAndPlayUntilTheirClipsEnd) {
    AudioClip shortClip{"Tick", std::vector<float>(AudioClip::SAMPLE_RATE / 10, 0.1f)};
    AudioClip longClip{"Fanfare", std::vector<float>(AudioClip::SAMPLE_RATE, 0.1f)};
    EffectsPlayer effects;
    effects.volume = 0.66f;
    effects.PlayOneShot(longClip);
    effects.volume = 1;
    effects.PlayOneShot(shortClip, 0.5f);
    const auto started = effects.TakeStarted();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_FLOAT_EQ(started[0].gain, 0.66f) << "the volume at the moment it started";
    EXPECT_FLOAT_EQ(started[1].gain, 0.5f);
    EXPECT_TRUE(effects.TakeStarted().empty());

    effects.Update(0.5f);
    EXPECT_TRUE(effects.IsPlaying());
    effects.Update(0.51f);
    EXPECT_FALSE(effects.IsPlaying());
}

TEST(AudioPlayers, HeadlessAudioPlaysTheGivenClipsOnTheDummyDriver) {
    ClipLibrary clips;
    clips.Add({"Tune", std::vector<float>(AudioClip::SAMPLE_RATE * 2, 0.1f)});
    clips.Add({"Click", std::vector<float>(AudioClip::SAMPLE_RATE / 5, 0.1f)});
    TestDriver driver;
    Audio& audio = Audio::Current();
    EXPECT_FALSE(audio.PlaySound("Click")) << "no clips before the audio is opened";

    ASSERT_TRUE(audio.Open(true, clips));
    EXPECT_EQ(audio.DriverName(), "dummy");
    EXPECT_TRUE(audio.PlayMusic("Tune", 1));
    EXPECT_TRUE(audio.PlaySound("Click", 0.66f));
    EXPECT_FALSE(audio.PlaySound("NoSuchClip"));
    driver.RunFrames(1);
    EXPECT_TRUE(audio.Effects().IsPlaying());
    driver.RunFor(audio.Clips().Find("Click")->Seconds());
    EXPECT_FALSE(audio.Effects().IsPlaying());
    EXPECT_TRUE(audio.Music().IsPlaying());
}
