/*
 * Tests how the lobby strip picks a panel and settles on it. PanelSnap::Nearest is checked alone
 * on lists of positions; the slider is checked in a running scene with a scroll view, four panels
 * and a row of dots. Those cases put the content at a position and speed, let frames run, and
 * compare the resting x and selectedPanID with Centre. Panel 0 is the lead-in, which takes up room
 * but must never be selected.
 */
#include "game/ui/lobby/SlotIconsSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"
#include "game/ui/lobby/PanelSnap.h"

using engine::GameObject;

namespace {

struct NearestCase {
    const char* what;
    float x;
    int expected;
};

void PrintTo(const NearestCase& c, std::ostream* out) { *out << c.what; }

class PanelChoice : public ::testing::TestWithParam<NearestCase> {};

// Snap positions of a lead-in and three panels 100 apart.
TEST_P(PanelChoice, IsTheNearestPanelFromOneOn) {
    const std::vector<float> positions{0, -100, -200, -300};
    // The last argument is the current panel. It is 3 throughout, so the cases that expect 1 or 2
    // show that the position decides.
    EXPECT_EQ(PanelSnap::Nearest(GetParam().x, positions, 3), GetParam().expected) << GetParam().what;
}

// At -250, panels 2 and 3 are both 50 away and the lower wins; at -251 panel 3 is 49 away against
// 51. At 0 the lead-in is an exact hit, yet 1 is expected because the choice starts from index 1.
INSTANTIATE_TEST_SUITE_P(Positions, PanelChoice,
                         ::testing::Values(NearestCase{"on a panel", -200, 2},
                                           NearestCase{"midway between 2 and 3 keeps the lower", -250, 2},
                                           NearestCase{"nearer 3", -251, 3},
                                           NearestCase{"on the lead-in, which is never chosen", 0, 1},
                                           NearestCase{"past the last panel", -900, 3}));

TEST(PanelChoiceAlone, ALeadInAloneKeepsTheCurrentPanel) {
    const std::vector<float> positions{0};
    // With nothing after the lead-in there is no panel to choose, so the current one comes back
    // unchanged.
    EXPECT_EQ(PanelSnap::Nearest(-40, positions, 1), 1);
}

// A strip 1000 wide whose content holds a lead-in and three panels of 400,
// so panel i is centred at content x = 500 - (400 i + 200).
class LobbyStrip : public ::testing::Test {
protected:
    void SetUp() override {
        // The time scale is static, so a value left by an earlier case would otherwise carry over
        // into this one.
        engine::Time::SetTimeScale(1);
        engine::Engine& engine = driver.GetEngine();
        engine.Scenes().Register("Lobby", [this](engine::Scene& scene) {
            GameObject& strip = scene.CreateObject("SlotStrip");
            strip.transform.SetSize({1000, 500});
            scroll = &strip.AddComponent<engine::ScrollView>();
            scroll->vertical = false;
            // Content 1600 wide in a strip of 1000, held to its edges, could only move between 0
            // and -600, while panel 3 is centred at -900. Leaving it unrestricted also means that
            // any pull back from the lead-in is the slider's work.
            scroll->movementType = engine::ScrollView::MovementType::Unrestricted;
            GameObject& content = strip.CreateChild("Content");
            // Anchor and pivot on the left edge make content x the offset of its left side from
            // the strip's left side, which Centre relies on. The panels are set up the same way,
            // so panel i starts at 400 i.
            content.transform.SetAnchors({0, 0.5f});
            content.transform.pivot = {0, 0.5f};
            content.transform.SetSize({1600, 500});
            scroll->content = content;
            for (int i = 0; i < 4; ++i) {
                GameObject& panel = content.CreateChild("Panel");
                panel.transform.SetAnchors({0, 0.5f});
                panel.transform.pivot = {0, 0.5f};
                panel.transform.SetSize({400, 500});
                panel.transform.localPosition.x = 400.0f * static_cast<float>(i);
            }
            dots = &strip.CreateChild("Dots");
            slider = &strip.AddComponent<SlotIconsSlider>(
                engine::Ref<engine::ScrollView>(*scroll), engine::Ref<GameObject>(content),
                SlotIconsSlider::Look{nullptr, nullptr, engine::Ref<GameObject>(*dots)});
            // Set while the scene is still being built, so the slider has the starting panel
            // before the frames below run.
            slider->selectedPanID = startPanel;
        });
        engine.Scenes().LoadSceneAsync("Lobby");
        driver.RunFrames(3);
    }

    // Gives 300 for the lead-in, then -100, -500 and -900 for panels 1 to 3: higher panels need a
    // more negative x.
    static float Centre(int panel) { return 500.0f - (400.0f * static_cast<float>(panel) + 200.0f); }
    float X() const { return scroll->ContentPosition().x; }
    // With the default speed of 0 the content counts as released and at rest, so snapping can
    // begin without a glide.
    void MoveTo(float x, float speed = 0) {
        scroll->SetContentPosition({x, 0});
        scroll->SetVelocity({speed, 0});
    }

    int startPanel = 1;  // the machine played last, as the lobby's builder chooses it
    engine::TestDriver driver;
    engine::ScrollView* scroll = nullptr;
    GameObject* dots = nullptr;
    SlotIconsSlider* slider = nullptr;
};

class LobbyStripOpenedOnTheThirdPanel : public LobbyStrip {
protected:
    // The constructor runs before SetUp, so the builder already reads 3.
    LobbyStripOpenedOnTheThirdPanel() { startPanel = 3; }
};

TEST_F(LobbyStrip, HasADotForEachPanelButTheLeadInAndStartsOnTheFirstPanel) {
    EXPECT_EQ(slider->DotCount(), 3u);
    // panCount includes the lead-in and DotCount doesn't, hence 4 against 3.
    EXPECT_EQ(slider->panCount, 4);
    EXPECT_EQ(slider->selectedPanID, 1);
    EXPECT_FLOAT_EQ(X(), Centre(1));
}

TEST_F(LobbyStripOpenedOnTheThirdPanel, ShowsThatPanelWithItsOwnDotLit) {
    EXPECT_EQ(slider->selectedPanID, 3);
    EXPECT_FLOAT_EQ(X(), Centre(3));
    // The lead-in has no dot, so panel 3 belongs to the dot at index 2.
    EXPECT_EQ(slider->ActiveDot(), &dots->Child(2));
}

TEST_F(LobbyStrip, ReleasedMidwaySettlesOnTheLowerPanel) {
    // Halfway between -500 and -900 is -700, 200 from each, so the tie rule decides.
    MoveTo((Centre(2) + Centre(3)) / 2);
    driver.RunFor(2);
    EXPECT_EQ(slider->selectedPanID, 2);
    EXPECT_NEAR(X(), Centre(2), 1);
}

TEST_F(LobbyStrip, PulledOntoTheLeadInSnapsBackToTheFirstPanel) {
    // At 350 the lead-in, centred at 300, is nearest, but panel 1 at -100 has to win.
    MoveTo(Centre(0) + 50);
    driver.RunFor(2);
    EXPECT_EQ(slider->selectedPanID, 1);
    EXPECT_NEAR(X(), Centre(1), 1);
}

TEST_F(LobbyStrip, GlidesWhileFasterThanTheLimitAndSnapsOnceSlower) {
    scroll->inertia = true;
    // A negative speed moves the content left, towards the higher panels.
    MoveTo(Centre(1), -1500);
    driver.RunFrames(1);
    EXPECT_LT(X(), Centre(1) - 10) << "still gliding on its own speed";
    EXPECT_TRUE(driver.RunUntil([this] { return std::abs(scroll->Velocity().x) < PanelSnap::SNAP_SPEED_LIMIT; }, 5));
    driver.RunFor(2);
    EXPECT_FALSE(scroll->inertia);
    // Which panel the glide ends on isn't fixed here: x must match whichever was selected, and
    // that must lie beyond the first.
    EXPECT_NEAR(X(), Centre(slider->selectedPanID), 1);
    EXPECT_GT(slider->selectedPanID, 1);
}

TEST_F(LobbyStrip, NeverSnapsWhileDragged) {
    slider->Scrolling(true);
    MoveTo((Centre(1) + Centre(2)) / 2);
    driver.RunFor(1);
    // The content rests at -300 between two panels with no speed, which would snap if released;
    // the drag alone holds it there.
    EXPECT_FLOAT_EQ(X(), (Centre(1) + Centre(2)) / 2);
    EXPECT_TRUE(scroll->inertia);
}

}  // namespace
