/*
 * Builds the lobby for several window shapes and checks that its parts stay on the canvas and off
 * one another. The fixture works out the canvas, registers the templates and calls the scene
 * builder directly, so only the layout is looked at and no frame is run. Parts are found by name
 * and turned into boxes in one common space, which are then compared in pairs.
 */
#include "game/scenes/LobbySceneBuilder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestDriver.h"
#include "game/scenes/UITemplates.h"
#include "game/ui/widgets/ScreenShape.h"

using engine::GameObject;
using engine::Rect;

namespace {

// The screen-space box of an object's rect.
Rect OnScreen(const GameObject& object) {
    const Rect local = object.transform.LocalRect();
    const engine::Vec2 a = object.transform.LocalToWorld(local.min);
    const engine::Vec2 b = object.transform.LocalToWorld(local.Max());
    // The two corners are sorted again after the transform, so a mirrored or downward axis still
    // gives a box with a positive size.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

bool Inside(const Rect& inner, const Rect& outer) {
    // An edge may stick out by up to half a unit, which leaves room for rounding.
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
        inner.Max().x <= outer.Max().x + 0.5f && inner.Max().y <= outer.Max().y + 0.5f;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Boxes that merely touch, or share a strip of half a unit or less, count as apart.
    return a.min.x < b.Max().x - 0.5f && b.min.x < a.Max().x - 0.5f && a.min.y < b.Max().y - 0.5f &&
        b.min.y < a.Max().y - 0.5f;
}

struct Shape {
    engine::Vec2 window;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.window.x << "x" << shape.window.y; }

// The lobby as built for the canvas of each window shape, not yet started.
class LobbyLayout : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        canvas = ScreenShape::CanvasFor(GetParam().window);
        // Set before the build, so that the objects are laid out on the canvas of this window
        // shape.
        driver.GetEngine().SetCanvasSize(canvas);
        UITemplates::Register(driver.GetEngine().GetResources());
        LobbySceneBuilder::Build(scene);
    }

    // The first object of that name, under the part named `within` when given.
    Rect Of(const std::string& name, const std::string& within = "") const {
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            // The narrower search is needed because names repeat: "OpenShop" is found in both the
            // top bar and the bottom bar.
            const GameObject* part = within.empty() ? &scene.Root(i) : scene.Root(i).FindDescendant(within);
            if (const GameObject* found = part ? part->FindDescendant(name) : nullptr) return OnScreen(*found);
        }
        // A missing object fails the test without stopping it, and the empty box lets the
        // remaining names be checked.
        ADD_FAILURE() << "no object " << name;
        return {};
    }
    void ExpectApartAndOnScreen(const std::vector<std::string>& names, const std::string& within = "") const {
        const Rect screen{{0, 0}, canvas};
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_TRUE(Inside(Of(names[i], within), screen)) << names[i] << " is clipped";
            // Starting after i compares each pair once and no part with itself; six names make 15
            // pairs.
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                EXPECT_FALSE(Overlap(Of(names[i], within), Of(names[j], within)))
                    << names[i] << " overlaps " << names[j];
            }
        }
    }

    engine::TestDriver driver;
    engine::Scene scene{"Lobby"};
    engine::Vec2 canvas;
};

TEST_P(LobbyLayout, TheBandsOfTheScreenStayWholeAndApart) {
    ExpectApartAndOnScreen({"TopBar", "Title", "SlotStrip", "Dots", "CollectTimedReward", "BottomBar"});
}

TEST_P(LobbyLayout, TheTopBarsPartsStayWholeAndApart) {
    ExpectApartAndOnScreen({"OpenProfile", "Level", "LevelBar", "OpenShop", "OpenShopGems"}, "TopBar");
    // The rightmost worry of the row is checked against the bar as well, since being on the screen
    // does not mean being inside the bar.
    EXPECT_TRUE(Inside(Of("OpenShopGems"), Of("TopBar")));
}

TEST_P(LobbyLayout, TheBottomBarsButtonsStayWholeAndApart) {
    ExpectApartAndOnScreen({"OpenFriends", "OpenShop", "OpenOptions"}, "BottomBar");
}

INSTANTIATE_TEST_SUITE_P(Windows, LobbyLayout,
                         ::testing::Values(Shape{{1080, 1920}}, Shape{{1080, 2340}}, Shape{{1536, 2048}}));

}  // namespace
