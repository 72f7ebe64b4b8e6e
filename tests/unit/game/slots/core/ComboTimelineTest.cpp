/*
 * Runs a timeline of winning combinations at a fixed frame length and checks which are shown and
 * when it ends. Play asks for the due combination before advancing each frame, until the state is
 * no longer Showing.
 */
#include "game/slots/core/ComboTimeline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60;

// Runs the timeline frame by frame; the combination shown at each second,
// and the frames until it ended.
struct Played {
    std::vector<std::size_t> shown;
    int frames = 0;
    ComboTimeline::State end = ComboTimeline::State::Showing;
};

// Frames count from 0, so the default of -1 means no press at all.
Played Play(std::size_t combos, int pressAtFrame = -1) {
    ComboTimeline timeline(combos);
    Played run;
    while (run.frames < 100000) {
        // Due is asked every frame, so an index reported more than once would show up here as a
        // repeat.
        if (const auto due = timeline.Due()) run.shown.push_back(*due);
        run.end = timeline.Advance(FRAME, run.frames == pressAtFrame);
        ++run.frames;
        if (run.end != ComboTimeline::State::Showing) break;
    }
    return run;
}

TEST(ComboTimeline, ThreeCombinationsShowOnceEachForTwoSecondsOfGameTime) {
    const Played run = Play(3);
    EXPECT_THAT(run.shown, ::testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(run.end, ComboTimeline::State::Finished);
    // Three combinations of 2 s at 60 frames a second make 360 frames.
    EXPECT_EQ(run.frames, 360);
}

TEST(ComboTimeline, APressAfterThreeSecondsBreaksDuringTheSecondCombination) {
    const Played run = Play(3, 180);
    EXPECT_THAT(run.shown, ::testing::ElementsAre(0, 1));
    EXPECT_EQ(run.end, ComboTimeline::State::Broken);
    // Frame index 180 is the 181st call to Advance, at 3 s, while the second combination runs from
    // 2 s to 4 s.
    EXPECT_EQ(run.frames, 181);
}

TEST(ComboTimeline, NoCombinationFinishesAtOnce) {
    const Played run = Play(0);
    EXPECT_TRUE(run.shown.empty());
    EXPECT_EQ(run.frames, 1);
    EXPECT_EQ(run.end, ComboTimeline::State::Finished);
}

}  // namespace
