/*
 * Measures whether the parts of the lobby and the machine scenes stay on the screen, clear of each
 * other and centred, for three window shapes. A fixture sets the canvas for the shape and calls a
 * scene's builder on a bare scene; the cases then look objects up by name and compare their boxes
 * in screen space. No frame is run, so what is measured is the layout as built, apart from what a
 * case moves by hand. The last fixture builds a machine straight from the kit, with reels of
 * unequal height.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/render/Mask.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestDriver.h"
#include "engine/text/Text.h"
#include "game/scenes/LobbySceneBuilder.h"
#include "game/scenes/MachineSceneKit.h"
#include "game/scenes/UITemplates.h"
#include "game/slots/core/ReelController.h"
#include "game/slots/core/ReelsChangeAnim.h"
#include "game/slots/core/Slots.h"
#include "game/slots/themes/africa/AfricaScene.h"
#include "game/slots/themes/vikings/ShipCourse.h"
#include "game/slots/themes/vikings/VikingsScene.h"
#include "game/ui/widgets/ScreenShape.h"

using engine::GameObject;
using engine::Rect;

namespace {

// The screen-space box of an object's rect.
Rect OnScreen(const GameObject& object) {
    // Two opposite corners are taken to the screen and then sorted, so the size comes out positive
    // even when a scale mirrors the object.
    const Rect local = object.transform.LocalRect();
    const engine::Vec2 a = object.transform.LocalToWorld(local.min);
    const engine::Vec2 b = object.transform.LocalToWorld(local.Max());
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

// Half a unit of slack on each side absorbs rounding: on a canvas 1080 wide a part may reach
// 1080.5 and still count as inside.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
        inner.Max().x <= outer.Max().x + 0.5f && inner.Max().y <= outer.Max().y + 0.5f;
}

// Two boxes overlap only if they share more than half a unit on both axes, so parts that merely
// touch are apart. If one ends at 100, a neighbour starting at 99.6 is clear of it and one
// starting at 99.4 is not.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x - 0.5f && b.min.x < a.Max().x - 0.5f && a.min.y < b.Max().y - 0.5f &&
        b.min.y < a.Max().y - 0.5f;
}

struct Shape {
    engine::Vec2 window;
};

// GoogleTest finds this function by its argument's type and uses it to print the parameter, so a
// failure reads "1080x1920" instead of raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.window.x << "x" << shape.window.y; }

// A scene as built for the canvas of each window shape, not yet started.
class SceneLayout : public ::testing::TestWithParam<Shape> {
protected:
    // The canvas size and the shared templates have to be in place before the builder runs, since
    // it creates and lays out the objects in this one call.
    void BuildFor(void (*build)(engine::Scene&)) {
        canvas = ScreenShape::CanvasFor(GetParam().window);
        driver.GetEngine().SetCanvasSize(canvas);
        UITemplates::Register(driver.GetEngine().GetResources());
        build(scene);
    }

    // The first object of that name ("Part/Name": the first under Part), under
    // the part named `within` when given.
    const GameObject* Find(const std::string& name, const std::string& within = "") const {
        // The name is split at its first slash: "StandardReels/Frame" becomes a search for "Frame"
        // under "StandardReels". The part before the slash takes the place of a given `within`.
        if (const auto slash = name.find('/'); slash != std::string::npos) {
            return Find(name.substr(slash + 1), name.substr(0, slash));
        }
        // Roots are tried in order, and one that lacks the part is passed over. The search covers
        // what lies below a root, so without `within` a root is not found by its own name.
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            const GameObject* part = within.empty() ? &scene.Root(i) : scene.Root(i).FindDescendant(within);
            if (const GameObject* found = part ? part->FindDescendant(name) : nullptr) return found;
        }
        // Records the failure and goes on, so a caller that uses the pointer directly has to be
        // sure of the name.
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    Rect Of(const std::string& name, const std::string& within = "") const {
        const GameObject* found = Find(name, within);
        // A missing object gives an empty box. Find has already recorded the failure, so the case
        // can finish its other checks.
        return found ? OnScreen(*found) : Rect{};
    }
    void ExpectApartAndOnScreen(const std::vector<std::string>& names, const std::string& within = "") const {
        const Rect screen{{0, 0}, canvas};
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_TRUE(Inside(Of(names[i], within), screen)) << names[i] << " is clipped";
            // Starting after i compares each pair once and never a part with itself: six names
            // give 15 comparisons.
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                EXPECT_FALSE(Overlap(Of(names[i], within), Of(names[j], within)))
                    << names[i] << " overlaps " << names[j];
            }
        }
    }

    engine::TestDriver driver;
    engine::Scene scene{"Layout"};
    engine::Vec2 canvas;
};

class LobbyLayout : public SceneLayout {
protected:
    void SetUp() override { BuildFor(&LobbySceneBuilder::Build); }
};

TEST_P(LobbyLayout, TheBandsOfTheScreenStayWholeAndApart) {
    ExpectApartAndOnScreen({"TopBar", "Title", "SlotStrip", "Dots", "CollectTimedReward", "BottomBar"});
}

TEST_P(LobbyLayout, TheTopBarsPartsStayWholeAndApart) {
    ExpectApartAndOnScreen({"OpenProfile", "Level", "LevelBar", "OpenShop", "OpenShopGems"}, "TopBar");
    // Being on the screen is not enough for the last button of the row; it must also lie within
    // the bar.
    EXPECT_TRUE(Inside(Of("OpenShopGems"), Of("TopBar")));
}

TEST_P(LobbyLayout, TheBottomBarsButtonsStayWholeAndApart) {
    // Both bars have an "OpenShop", so the part name decides which of the two is measured.
    ExpectApartAndOnScreen({"OpenFriends", "OpenShop", "OpenOptions"}, "BottomBar");
}

// The machine at rest; `ShowFreeSpinSet` puts its reel row where the slide
// to the free-spin set ends.
class AfricaLayout : public SceneLayout {
protected:
    void SetUp() override {
        // The machine's own templates must be registered before BuildFor, which runs the builder
        // at once.
        AfricaScene::RegisterTemplates(driver.GetEngine().GetResources());
        BuildFor(&AfricaScene::Build);
    }
    void ShowFreeSpinSet() {
        const GameObject* area = Find("SlotArea");
        ASSERT_NE(area, nullptr);
        const auto* slide = area->GetComponent<ReelsChangeAnim>();
        ASSERT_NE(slide, nullptr);
        // Sets the end position directly, as no frames run here to play the slide. The move
        // changes the row that holds both reel sets, so one leaves the view as the other enters.
        slide->allSlotsParrent->transform.localPosition.x = slide->screenPos[0];
    }
    // The screen box the reel row is seen through.
    Rect ReelView() const {
        const GameObject* area = Find("SlotArea");
        const auto* mask = area ? area->GetComponent<engine::Mask>() : nullptr;
        if (!mask) {
            ADD_FAILURE() << "the reel row is not masked";
            // Without a mask the whole canvas stands in for the view. The failure is recorded, and
            // the checks that follow still have a box to work with.
            return {{0, 0}, canvas};
        }
        return mask->ScreenClipRect();
    }
    void ExpectShownCentredAndOtherHidden(const std::string& shown, const std::string& hidden) const {
        // Both reel sets have a "Frame", so it is looked up under the set's name. The hidden set
        // may well be active: what counts is that its frame lies outside the masked view.
        const Rect frame = Of("Frame", shown);
        EXPECT_TRUE(Inside(frame, ReelView())) << shown << " is cut off";
        EXPECT_TRUE(Inside(ReelView(), {{0, 0}, canvas}));
        EXPECT_NEAR(frame.min.x + frame.size.x / 2, canvas.x / 2, 1) << shown << " is off centre";
        EXPECT_FALSE(Overlap(Of("Frame", hidden), ReelView())) << hidden << " shows";
    }
};

TEST_P(AfricaLayout, TheMachinesPartsStayWholeApartAndCentred) {
    ExpectApartAndOnScreen({"TopBar", "SceneName", "StandardReels/Frame", "WinPanel", "FreeSpinsPanel", "RespinsPanel",
                            "BetPanel", "BetDown", "BetUp", "AutoSpin", "Spin", "OpenPaytable", "ReturnToLobby",
                            "OpenShop"});
}

TEST_P(AfricaLayout, OnlyTheStandardReelsShowAtRest) {
    ExpectShownCentredAndOtherHidden("StandardReels", "FreeSpinReels");
}

TEST_P(AfricaLayout, OnlyTheFreeSpinReelsShowAfterTheSlide) {
    ShowFreeSpinSet();
    ExpectShownCentredAndOtherHidden("FreeSpinReels", "StandardReels");
}

// Grown about its centre, as the balance pulses when a win is counted in.
Rect Scaled(const Rect& rect, float by) {
    // The centre stays where it is and only the size grows: a box from 100 to 200 scaled by 1.5
    // runs from 75 to 225.
    const engine::Vec2 centre = rect.min + rect.size * 0.5f;
    const engine::Vec2 size = rect.size * by;
    return {centre - size * 0.5f, size};
}

TEST_P(AfricaLayout, TwelveDigitsOfBalanceStayOnOneLineClearOfTheIconsAsTheyPulse) {
    auto* balance = Find("Balance")->GetComponent<engine::Text>();
    ASSERT_NE(balance, nullptr);
    // Set after the build, so the text has to fit the box the layout gave it. The spaces between
    // the groups make it 15 characters long.
    balance->text = "123 456 789 012";
    EXPECT_EQ(balance->LineCount(), 1);
    EXPECT_LE(balance->LaidOutSize().x, Find("Balance")->transform.Size().x + 0.5f);
    // The pulse is not played. Its box is worked out from the resting one at one and a half times
    // the size and then held against the icons on either side.
    const Rect pulsed = Scaled(Of("Balance"), 1.5f);
    EXPECT_FALSE(Overlap(pulsed, Of("GemIcon"))) << "the pulse runs under the gem";
    EXPECT_FALSE(Overlap(pulsed, Of("CoinIcon")));
}

TEST_P(AfricaLayout, ThePaytablesDotsStandClearOfItsButtons) {
    for (const char* dot : {"Dot0", "Dot1", "Dot2"}) {
        for (const char* button : {"ClosePaytable", "NextPage", "PreviousPage"}) {
            EXPECT_FALSE(Overlap(Of(dot), Of(button))) << dot << " under " << button;
        }
    }
}

class VikingsLayout : public SceneLayout {
protected:
    void SetUp() override {
        VikingsScene::RegisterTemplates(driver.GetEngine().GetResources());
        BuildFor(&VikingsScene::Build);
    }
};

TEST_P(VikingsLayout, TheMachinesPartsStayWholeAndApart) {
    ExpectApartAndOnScreen({"TopBar", "Title", "FreeSpinIndicator", "StandardCourse", "ShipGoal", "StandardReels/Frame",
                            "WinPanel", "FreeSpinsPanel", "RespinsPanel", "BetPanel", "BetDown", "BetUp", "AutoSpin",
                            "Spin", "OpenPaytable", "ReturnToLobby", "OpenShop"});
}

// The ship swings over its course, clear of the title and the plaques beside it.
TEST_P(VikingsLayout, TheShipStaysClearOfTheTitleAndThePlaquesAtEveryPlace) {
    // Find gives a const object, and the cast is needed to turn the arm below. The scene itself is
    // not const, so changing it is allowed.
    GameObject* arm = const_cast<GameObject*>(Find("StandardReels")->Parent()->FindDescendant("Ship"));
    ASSERT_NE(arm, nullptr);
    for (const float angle : ShipCourse::ROTATIONS) {
        // The arm is turned, but the ship hanging on it is what gets measured, so each listed
        // angle moves the box that is compared.
        arm->transform.localRotation = ShipCourse::RotationOf(angle);
        const Rect ship = Of("Ship/Longship");
        for (const char* part : {"Title", "FreeSpinIndicator", "ShipGoal", "TopBar"}) {
            EXPECT_FALSE(Overlap(ship, Of(part))) << "at " << angle << " degrees the ship runs over " << part;
        }
    }
}

// A machine of reels of 3, 4, 4, 4 and 3 rows that stops outside-in, built by the kit.
MachineValues TallMiddleValues() {
    MachineValues values;
    values.name = "KIT";
    values.title = "Kit";
    // With square cells of 170, three rows are 510 high and four are 680, so a short reel has 85
    // free above and below it when centred.
    values.rowsPerReel = {3, 4, 4, 4, 3};
    values.stopOrder = {{0, 4}, {1, 3}, {2}};
    values.imagesToShow = 10;
    values.cell = 170;
    values.payPages = {{1, 2}};
    return values;
}

class KitLayout : public SceneLayout {
protected:
    void SetUp() override {
        // BuildFor takes a plain function pointer, so the lambda may capture nothing and fetches
        // the values itself.
        BuildFor([](engine::Scene& scene) {
            MachineSceneKit kit(scene, TallMiddleValues());
            kit.AddController<Slots>();
            kit.BuildReels();
            kit.BuildHud();
            kit.BuildOverlays();
        });
    }
};

TEST_P(KitLayout, EachReelShowsItsOwnRowsCentredOnTheTallest) {
    const MachineValues values = TallMiddleValues();
    // Reel 1 has four rows and so stands for the tallest height that the others are centred on.
    const Rect tallest = Of("StandardReels/Reel1");
    for (int i = 0; i < values.Reels(); ++i) {
        const std::string name = "Reel" + std::to_string(i);
        const GameObject* column = Find("StandardReels/" + name);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->GetComponent<Reel>()->QuantityViewIcons(), values.rowsPerReel[static_cast<std::size_t>(i)]);
        const Rect reel = Of("StandardReels/" + name);
        // Cells are square, so height divided by width is the number of rows, 3 or 4, at any
        // canvas scale.
        EXPECT_NEAR(reel.size.y / reel.size.x, values.rowsPerReel[static_cast<std::size_t>(i)], 1e-3) << name;
        EXPECT_NEAR(reel.min.y + reel.size.y / 2, tallest.min.y + tallest.size.y / 2, 1) << name << " is off centre";
        EXPECT_TRUE(Inside(reel, Of("StandardReels/Frame"))) << name;
    }
}

TEST_P(KitLayout, TheMachinesValuesReachItsController) {
    const Slots* slots = nullptr;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        // Keeps the first controller found among the roots. The kit chooses the object it sits on,
        // so it is searched by type and not by name.
        if (!slots) slots = scene.Root(i).GetComponent<Slots>();
    }
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->imagesToShow, 10);
    ASSERT_TRUE(slots->reelController);
    EXPECT_EQ(slots->reelController->stopOrder, TallMiddleValues().stopOrder);
    // Both reel sets get one reel for each entry of rowsPerReel, which has five.
    EXPECT_EQ(slots->reelController->StandardReels().size(), 5u);
    EXPECT_EQ(slots->reelController->FreespinReels().size(), 5u);
}

// Three portrait shapes: 9 to 16, a much taller one, and a wide 3 to 4. Each layout case runs once
// for each of them, so the two kit cases give six tests. A new layout fixture needs its own line
// below, or its cases do not run.
const auto WINDOWS = ::testing::Values(Shape{{1080, 1920}}, Shape{{1080, 2340}}, Shape{{1536, 2048}});
INSTANTIATE_TEST_SUITE_P(Windows, LobbyLayout, WINDOWS);
INSTANTIATE_TEST_SUITE_P(Windows, AfricaLayout, WINDOWS);
INSTANTIATE_TEST_SUITE_P(Windows, KitLayout, WINDOWS);
INSTANTIATE_TEST_SUITE_P(Windows, VikingsLayout, WINDOWS);

}  // namespace
