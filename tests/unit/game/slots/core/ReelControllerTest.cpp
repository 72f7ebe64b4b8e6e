/*
 * Runs five real reels in a test engine and checks when each stop begins and what happens to the
 * icons. The fixture stores the time at which each reel rests; taking away the length of its stop
 * gives the moment the stop began. The timing tests spin for a second, call StopReels, run until
 * its callback fires and then compare those moments in frames. The card tests work on a single
 * reel without spinning it.
 */
#include "game/slots/core/ReelController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"

namespace {

constexpr int REELS = 5;
constexpr double FRAME = 1.0 / 60;

// Five reels of ten icons under one controller, after two other children as
// in a machine's scene, with each reel's rest time.
class ReelStops : public ::testing::Test {
protected:
    ReelStops() {
        engine::GameObject& area = driver.GetEngine().Scenes().ActiveScene().CreateObject("Reels");
        // Two children ahead of the reels make sibling positions run from 2 to 6. A reel reporting
        // that position instead of its place in the set would miss the right slot in restAt.
        area.CreateChild("Frame");
        area.CreateChild("Title");
        controller = &area.AddComponent<ReelController>();
        std::vector<int> strip(10);
        std::iota(strip.begin(), strip.end(), 1);
        for (int i = 0; i < REELS; ++i) {
            Reel& reel = area.CreateChild("Reel" + std::to_string(i)).AddComponent<Reel>();
            reel.virtualImages = strip;
            reel.dress = [](engine::GameObject& icon, int id) {
                icon.SetName(std::to_string(id));
                // An icon object can be dressed again with another id, so the image is added just
                // the first time.
                if (!icon.GetComponent<engine::Image>()) icon.AddComponent<engine::Image>();
            };
            reel.OnRest.Subscribe([this](int index) {
                ASSERT_LT(static_cast<std::size_t>(index), restAt.size()) << "a reel reports its place in the set";
                restAt[static_cast<std::size_t>(index)] = Now();
            });
            controller->standardReelsList.emplace_back(reel);
        }
        controller->SetupReelsStartPositions(10);
    }

    static double Now() { return engine::Time::TimeSinceStart(); }
    // When reel i began its stop, from its rest and the stop's length.
    double StopBeganAt(std::size_t i) const { return restAt[i] - controller->StandardReels()[i]->LastStopSeconds(); }

    engine::TestDriver driver;
    ReelController* controller = nullptr;
    // Parentheses make this five entries of -1, meaning not yet rested; braces would make a list
    // of two numbers.
    std::vector<double> restAt = std::vector<double>(REELS, -1);
};

TEST_F(ReelStops, EachReelBeginsItsStopInTheFrameTheOneBeforeRests) {
    controller->SpinReel(SlotType::Standard);
    driver.RunFor(1);
    bool done = false;
    controller->StopReels(controller->StandardReels(), {0, 1, 2, 3, 4}, SlotType::Standard, SpinMode::Normal,
                          [&done] { done = true; });
    // Restarted reels run their routines after the stop's in each frame, so
    // polling the reels once a frame would see each rest a frame late.
    controller->SpinReel(SlotType::Standard);
    // Rest times mean something after the callback alone, so a timeout has to end the test here.
    ASSERT_TRUE(driver.RunUntil([&done] { return done; }, 30));

    for (std::size_t i = 1; i < REELS; ++i) {
        SCOPED_TRACE("reel " + std::to_string(i));
        EXPECT_GT(restAt[i], restAt[i - 1]);
        // Rounding to whole frames accepts differences below half a frame: 0.005 s is 0.3 of a
        // frame and gives 0, while 0.010 s is 0.6 and gives 1.
        EXPECT_EQ(std::lround((StopBeganAt(i) - restAt[i - 1]) / FRAME), 0);
    }
    EXPECT_FALSE(controller->AnySpinning());
}

TEST_F(ReelStops, AFastSpinBeginsEveryStopTogether) {
    controller->SpinReel(SlotType::Standard);
    driver.RunFor(1);
    const double stopAt = Now();
    bool done = false;
    controller->StopReels(controller->StandardReels(), {0, 1, 2, 3, 4}, SlotType::Standard, SpinMode::Fast,
                          [&done] { done = true; });
    ASSERT_TRUE(driver.RunUntil([&done] { return done; }, 30));
    // In fast mode no reel waits for another, so all five stops are measured from the call itself.
    for (std::size_t i = 0; i < REELS; ++i) EXPECT_EQ(std::lround((StopBeganAt(i) - stopAt) / FRAME), 0) << i;
}

TEST_F(ReelStops, AHardStopEndsTheWaitsAndStopsTheGroupsInTheirOrder) {
    // Reels 0 and 4 stop first, then 1 and 3, then 2.
    controller->stopOrder = {{0, 4}, {1, 3}, {2}};
    controller->SpinReel(SlotType::Standard);
    driver.RunFor(1);
    const double stopAt = Now();
    bool done = false;
    controller->StopReels(controller->StandardReels(), {0, 1, 2, 3, 4}, SlotType::Standard, SpinMode::Normal,
                          [&done] { done = true; });
    // One frame lets the first group begin while the others are still waiting, so the hard stop
    // has waits to cut short.
    driver.RunFrames(1);
    controller->HardStopReels();
    const double hardStopAt = Now();
    ASSERT_TRUE(driver.RunUntil([&done] { return done; }, 30));
    EXPECT_EQ(std::lround((StopBeganAt(0) - stopAt) / FRAME), 0);
    EXPECT_EQ(std::lround((StopBeganAt(4) - stopAt) / FRAME), 0);
    for (const std::size_t i : {1, 2, 3}) {
        // The remaining groups all begin one frame after the hard stop, well before the first
        // group has come to rest.
        EXPECT_EQ(std::lround((StopBeganAt(i) - hardStopAt) / FRAME), 1) << "reel " << i << " waits for no rest";
    }
    // The hard-stop state must be cleared once the reels are done, or it would carry over to the
    // next stop.
    EXPECT_FALSE(controller->HardStop());
}

float Alpha(const engine::GameObject* icon) { return icon->GetComponent<engine::Image>()->color.a; }

TEST_F(ReelStops, CardsHideByRowsAndShowAgain) {
    Reel& reel = *controller->StandardReels()[1];
    // Rows 1 and 2 are hidden and row 0 stays; with 0 as the last argument the change is visible
    // without running a frame.
    reel.HideCards(1, 2, 0);
    EXPECT_EQ(Alpha(reel.ViewIcon(0)), 1);
    EXPECT_EQ(Alpha(reel.ViewIcon(1)), 0);
    EXPECT_EQ(Alpha(reel.ViewIcon(2)), 0);
    reel.ShowAllCards(0.5f);
    // Running for 0.6 s outlasts the 0.5 s given to ShowAllCards, so the icons are back at full
    // alpha.
    driver.RunFor(0.6);
    EXPECT_EQ(Alpha(reel.ViewIcon(1)), 1);
    EXPECT_EQ(Alpha(reel.ViewIcon(2)), 1);
}

TEST_F(ReelStops, AnIconFilledAnewLosesWhatAFeatureChangedOnIt) {
    Reel& reel = *controller->StandardReels()[3];
    // ChangeIconTo keeps this object and dresses it anew, so the reference stays valid and shows
    // the reset scale, fill and alpha.
    engine::GameObject& icon = *reel.ViewIcon(1);
    icon.transform.localScale = {1.4f, 1.4f};
    engine::Image& image = *icon.GetComponent<engine::Image>();
    image.type = engine::Image::Type::Filled;
    image.fillAmount = 0.334f;
    reel.HideCards(1, 1, 0);
    reel.ChangeIconTo(7, 1);
    EXPECT_EQ(icon.Name(), "7");
    EXPECT_EQ(icon.transform.localScale.x, 1);
    EXPECT_EQ(image.fillAmount, 1);
    EXPECT_EQ(image.color.a, 1);
    EXPECT_EQ(controller->GetViewIcons(3, TypeReel::Standard), reel.ViewIds());
    // Reels are numbered 0 to 4, so 5 is the first index outside and yields an empty list.
    EXPECT_TRUE(controller->GetViewIcons(5, TypeReel::Standard).empty());
}

}  // namespace
