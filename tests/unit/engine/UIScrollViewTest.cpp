/*
 * Checks how a scroll view moves its content during a drag and after the release. The fixture puts
 * three pages side by side in a view one page wide, so the content's x runs from 0 down to -2160.
 * Drag plays a whole gesture frame by frame, and its hold decides whether the release is a flick
 * or a still one. The tests then let time run and compare the position, velocity, page or reported
 * page changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "UITestScene.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A 1080 x 600 view over a content of three 1080-wide pages.
class ScrollViewTest : public ::testing::Test {
public:
    ScrollViewTest() : view(ui.Box("Scroll", {{0, 200}, {1080, 600}})), scroll(view.AddComponent<ScrollView>()) {
        content = &ui.Box("Content", {{0, 0}, {3240, 600}}, &view);
        scroll.content = content;
        scroll.vertical = false;
        scroll.onPageChanged.Subscribe([this](int page) { pages.push_back(page); });
    }

    // Presses at x, moves by step once a frame, holds still, releases.
    void Drag(float x, float step, int frames, int holdFrames = 0) {
        // Height 500 is the middle of the view, which spans y 200 to 800.
        Vec2 at{x, 500};
        Input::InjectPointerDown(at);
        ui.driver.RunFrames(1);
        for (int i = 0; i < frames; ++i) {
            at.x += step;
            Input::InjectPointerMove(at);
            ui.driver.RunFrames(1);
        }
        // The pointer rests for these frames before it is released, so the speed of the drag has
        // died away. With 0 the release keeps that speed and counts as a flick.
        ui.driver.RunFrames(holdFrames);
        Input::InjectPointerUp(at);
        ui.driver.RunFrames(1);
    }

    float X() const { return scroll.ContentPosition().x; }

    uitest::UIScene ui;
    GameObject& view;
    ScrollView& scroll;
    GameObject* content = nullptr;
    std::vector<int> pages;
};

struct PageCase {
    const char* what;
    float step;
    int frames;
    int holdFrames;
    int startPage;
    int page;
};

class ScrollViewPaging : public ScrollViewTest, public ::testing::WithParamInterface<PageCase> {};

}  // namespace

TEST_F(ScrollViewTest, AReleasedDragGlidesOnAndSlowsByTheDecelerationRateEachSecondOfUnscaledTime) {
    scroll.movementType = ScrollView::MovementType::Unrestricted;
    Drag(900, -20, 10);
    const float releasedAt = X();
    const float v0 = scroll.Velocity().x;
    // At 60 frames a second, 20 px a frame is 1200 px/s. The assertion stops the test here if no
    // speed is left, as the checks below compare against v0.
    ASSERT_LT(v0, -500) << "a drag of 1200 px/s leaves a velocity";

    Time::SetTimeScale(0);  // a window pauses the game; the list still glides
    ui.driver.RunFor(1.0);
    // The velocity is negative, so -v0 makes the tolerance a positive thousandth of the release
    // speed.
    EXPECT_NEAR(scroll.Velocity().x, v0 * scroll.decelerationRate, 1e-3 * -v0);
    EXPECT_LT(X(), releasedAt - 200);

    EXPECT_TRUE(ui.driver.RunUntil([&] { return scroll.Velocity().x == 0; }, 5));
    const float stoppedAt = X();
    ui.driver.RunFrames(10);
    EXPECT_EQ(X(), stoppedAt);
}

TEST_F(ScrollViewTest, ElasticBoundsStretchWithResistanceAndSpringBack) {
    Drag(100, 30, 10, 30);  // 300 px past the left edge; released still
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 150);
    ui.driver.RunFor(1.0);
    EXPECT_NEAR(X(), 0, 0.5);

    Drag(1000, -100, 30, 30);  // far past the right end
    ui.driver.RunFor(1.0);
    // The last page is reached when the content's right edge meets the view's: 1080 - 3240 =
    // -2160.
    EXPECT_NEAR(X(), -2160, 0.5);
}

TEST_F(ScrollViewTest, ClampedBoundsNeverLetTheContentLeave) {
    scroll.movementType = ScrollView::MovementType::Clamped;
    Drag(100, 30, 10);
    EXPECT_EQ(X(), 0);
    // The drag covers at most 1800 px of the 2160, so the glide has to make up the rest and then
    // stop exactly at the limit.
    Drag(1000, -60, 30);  // flung hard towards the end
    EXPECT_TRUE(ui.driver.RunUntil([&] { return scroll.Velocity().x == 0; }, 5));
    EXPECT_EQ(X(), -2160);
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsWithoutClickingIt) {
    GameObject& machine = ui.Box("Machine", {{800, 200}, {200, 200}}, content);
    int clicks = 0;
    machine.AddComponent<Button>().onClick.Subscribe([&] { ++clicks; });

    // The button starts at x 800 to 1000 and moves along with the content, so the release at x 700
    // is still over it. It is the drag that has to prevent the click, not the place of the
    // release.
    Drag(900, -20, 10, 30);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(X(), -150);

    ui.driver.RunFor(2.0);
    EventSystem::ClickObject(machine);
    ui.driver.RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_P(ScrollViewPaging, AReleaseSnapsToTheNearestPageOrTheNextOneOnAFlick) {
    const PageCase& c = GetParam();
    scroll.paging = true;
    scroll.SetPage(c.startPage, false);
    // Moving to a start page other than 0 is itself a change of page, so what was recorded so far
    // is dropped.
    pages.clear();

    Drag(540, c.step, c.frames, c.holdFrames);
    ui.driver.RunFor(1.0);
    EXPECT_EQ(scroll.CurrentPage(), c.page) << c.what;
    EXPECT_FLOAT_EQ(X(), -1080.0f * static_cast<float>(c.page)) << c.what;
    if (c.page == c.startPage) {
        EXPECT_THAT(pages, IsEmpty()) << c.what;
    } else {
        EXPECT_THAT(pages, ElementsAre(c.page)) << c.what;
    }
}

// A page is 1080 px, so a still release turns it after 540: 20 * 30 = 600 goes on and 20 * 15 =
// 300 falls back. 40 * 40 = 1600 is nearer to page 1 and 50 * 40 = 2000 to page 2. The flicks move
// just 100 px and turn the page by their speed, though not past the last one.
INSTANTIATE_TEST_SUITE_P(UIScrollView, ScrollViewPaging,
                         ::testing::Values(PageCase{"slow drag past half a page", -20, 30, 30, 0, 1},
                                           PageCase{"slow drag short of half a page", -20, 15, 30, 0, 0},
                                           PageCase{"short quick flick", -25, 4, 0, 0, 1},
                                           PageCase{"quick flick back", 25, 4, 0, 2, 1},
                                           PageCase{"flick past the last page", -25, 4, 0, 2, 2},
                                           PageCase{"slow drag of more than a page", -40, 40, 30, 0, 1},
                                           PageCase{"slow drag of nearly two pages", -50, 40, 30, 0, 2}));

TEST_F(ScrollViewTest, SetPageGlidesToTheClampedPageAndReportsOnlyChanges) {
    scroll.paging = true;
    EXPECT_EQ(scroll.PageCount(), 3);
    scroll.SetPage(2);
    ui.driver.RunFor(1.0);
    EXPECT_FLOAT_EQ(X(), -2160);
    // Page 9 is clamped to 2, which is already current, so nothing is reported. Page -1 becomes 0,
    // and without the glide the content is there before another frame runs.
    scroll.SetPage(9);
    scroll.SetPage(-1, false);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_THAT(pages, ElementsAre(2, 0));
}
