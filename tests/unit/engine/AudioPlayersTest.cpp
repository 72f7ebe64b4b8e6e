/*
 * Tests the music and effects players by stepping them by hand, then the whole audio on SDL's
 * dummy driver with clips made on a worker thread. A promise holds the clip source back, which
 * lets a test look at the audio before and after its clips exist. Music asked for too early is
 * remembered, while an effect asked for too early is dropped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/testing/TestDriver.h"

using namespace engine;

TEST(AudioPlayers, MusicFadesInAndOutOnUnscaledTime) {
    MusicPlayer music;
    music.Play("LobbyMusic", 2);
    music.Update(1);
    EXPECT_FLOAT_EQ(music.FadeLevel(), 0.5f);
    // Overshooting the two seconds must stop at full level, not go beyond it.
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
    // Playing during a fade-out has to cancel the pending stop. Otherwise the update past 0.5 s
    // would end the new track.
    music.Play("SavannaMusic", 1);  // a new track while the old one fades out
    music.Update(2);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Clip(), "SavannaMusic");
}

TEST(AudioPlayers, EffectsOverlapAndPlayUntilTheirClipsEnd) {
    // A tenth of a second and a full second of samples, so the two effects end at different times.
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
    // Taking the list empties it, so each effect is handed over once.
    EXPECT_TRUE(effects.TakeStarted().empty());

    effects.Update(0.5f);
    EXPECT_TRUE(effects.IsPlaying());
    // The updates add up to 1.01 s, just past the longer clip. At 0.5 s the short one was over but
    // the long one still counted as playing.
    effects.Update(0.51f);
    EXPECT_FALSE(effects.IsPlaying());
}

// Two clips made on the audio's worker thread once the test lets them be.
class AudioOpening : public ::testing::Test {
protected:
    // Call it once per test, because a promise gives out its future only once. The future is
    // shared so that the returned function can be copied.
    Audio::ClipSource Source() {
        return [made = made.get_future().share()] {
            made.wait();
            auto clips = std::make_shared<ClipLibrary>();
            clips->Add({"Tune", std::vector<float>(AudioClip::SAMPLE_RATE * 2, 0.1f)});
            clips->Add({"Click", std::vector<float>(AudioClip::SAMPLE_RATE / 5, 0.1f)});
            return std::shared_ptr<const ClipLibrary>(std::move(clips));
        };
    }

    TestDriver driver;
    Audio& audio = Audio::Current();
    // Declared last and so destroyed first: if a test ends early, the broken promise releases a
    // worker still waiting on it.
    std::promise<void> made;
};

TEST_F(AudioOpening, HeadlessAudioPlaysTheMadeClipsOnTheDummyDriver) {
    EXPECT_FALSE(audio.PlaySound("Click")) << "no clips before the audio is opened";
    ASSERT_TRUE(audio.Open(true, Source()));
    EXPECT_EQ(audio.DriverName(), "dummy");
    // Has to come before WaitForClips(), as the source does not return until the promise is set.
    made.set_value();
    audio.WaitForClips();

    EXPECT_TRUE(audio.PlayMusic("Tune", 1));
    EXPECT_TRUE(audio.PlaySound("Click", 0.66f));
    EXPECT_FALSE(audio.PlaySound("NoSuchClip"));
    EXPECT_FALSE(audio.PlayMusic("NoSuchClip"));
    driver.RunFrames(1);
    EXPECT_TRUE(audio.Effects().IsPlaying());
    // Click lasts 0.2 s and Tune 2 s, so the effect is over while the music goes on.
    driver.RunFor(audio.Clips().Find("Click")->Seconds());
    EXPECT_FALSE(audio.Effects().IsPlaying());
    EXPECT_TRUE(audio.Music().IsPlaying());
}

TEST_F(AudioOpening, FramesGoOnWhileTheClipsAreMadeAndMusicAskedForMeanwhilePlaysOnceTheyAre) {
    ASSERT_TRUE(audio.Open(true, Source()));
    driver.RunFrames(3);
    EXPECT_FALSE(audio.ClipsReady());
    EXPECT_TRUE(audio.PlayMusic("Tune")) << "waits for its clip";
    EXPECT_FALSE(audio.PlaySound("Click")) << "an effect is only worth its moment";
    driver.RunFrames(1);
    EXPECT_FALSE(audio.Effects().IsPlaying());

    made.set_value();
    audio.WaitForClips();
    EXPECT_TRUE(audio.ClipsReady());
    ASSERT_NE(audio.Clips().Find("Tune"), nullptr);
    driver.RunFrames(1);
    EXPECT_TRUE(audio.Music().IsPlaying());
    EXPECT_EQ(audio.Music().Clip(), "Tune");
    EXPECT_TRUE(audio.PlaySound("Click"));

    // This source would give an empty library, so finding Tune afterwards shows that it was not
    // used.
    ASSERT_TRUE(audio.Open(true, [] { return std::make_shared<const ClipLibrary>(); }));
    EXPECT_TRUE(audio.ClipsReady()) << "a second opening makes nothing again";
    EXPECT_NE(audio.Clips().Find("Tune"), nullptr);
}

TEST_F(AudioOpening, ASourceThatThrowsLeavesTheAudioSilentButRunning) {
    ASSERT_TRUE(audio.Open(true, []() -> std::shared_ptr<const ClipLibrary> { throw std::runtime_error("no synth"); }));
    audio.WaitForClips();
    // Ready means that the making is over, not that it succeeded: after a failure the library is
    // empty.
    EXPECT_TRUE(audio.ClipsReady());
    EXPECT_TRUE(audio.Clips().All().empty());
    EXPECT_FALSE(audio.PlaySound("Click"));
    driver.RunFrames(2);
}
