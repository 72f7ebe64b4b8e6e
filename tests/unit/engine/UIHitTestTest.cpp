/*
 * Checks which graphic the event system's raycast finds at a screen point. Each test builds a
 * small scene of overlapping boxes and compares the name of the object hit with the one expected.
 * Draw order, depth, rotation and the switches that take a graphic out of hit testing share one
 * table. Masks and alpha thresholds have their own tests, since these change a setting and cast
 * again at the same point.
 */
#include <gtest/gtest.h>

#include <string>

#include "UITestScene.h"
#include "engine/render/Mask.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {

// Opaque on the right half only, like a round icon's transparent corners.
class RightHalfOpaque : public Graphic {
protected:
    // For a box 100 wide the change comes 50 px in: the point 10 px from the left edge gives 0 and
    // the one at 90 px gives 1.
    float AlphaAt(Vec2 local) const override { return local.x >= OwnerTransform().LocalRect().Center().x ? 1.f : 0.f; }
};

// A miss gives an empty name instead of a null pointer, so hits and misses can be compared in the
// same way.
std::string HitName(Vec2 point) {
    const Graphic* hit = EventSystem::Current().Raycast(point);
    return hit ? hit->Owner().Name() : "";
}

struct HitCase {
    const char* what;
    Vec2 point;
    const char* expected;
};

class HitTesting : public ::testing::TestWithParam<HitCase> {};

}  // namespace

// Back (0,0 500x500) under Front (100,100 200x200) with its Child; Sunk is a
// later sibling pushed beneath Back by depth; Ghost, Hidden and Flat cover
// (400,400) but cannot be hit.
TEST_P(HitTesting, FindsTheTopmostGraphicThatTakesThePoint) {
    uitest::UIScene ui;
    ui.Box("Back", {{0, 0}, {500, 500}});
    GameObject& front = ui.Box("Front", {{100, 100}, {200, 200}});
    ui.Box("Child", {{50, 50}, {20, 20}}, &front);
    // Being a later sibling would put it above Back at (10, 10), so the lower z has to outweigh
    // the order of creation.
    ui.Box("Sunk", {{0, 0}, {50, 50}}).transform.localPosition.z = -1;
    ui.Box("Ghost", {{400, 400}, {50, 50}}).GetComponent<Graphic>()->raycastTarget = false;
    ui.Box("Hidden", {{400, 400}, {50, 50}}).SetActive(false);
    ui.Box("Off", {{400, 400}, {50, 50}}).GetComponent<Graphic>()->SetEnabled(false);
    ui.Box("Flat", {{400, 400}, {50, 50}}).transform.localScale = {0, 1};
    // The pivot moves to the middle, so the position has to become the old centre (700, 650) to
    // keep the box in place. The turned box spans x 650 to 750 and y 550 to 750: (700, 730) is now
    // inside and (790, 640) no longer is.
    GameObject& turned = ui.Box("Turned", {{600, 600}, {200, 100}});
    turned.transform.pivot = {0.5f, 0.5f};
    turned.transform.localPosition = {700, 650, 0};
    turned.transform.localRotation = 90;  // now 100 wide, 200 tall around (700, 650)

    EXPECT_EQ(HitName(GetParam().point), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    UIHitTest, HitTesting,
    ::testing::Values(HitCase{"only the back covers it", {10, 300}, "Back"},
                      HitCase{"a later sibling is drawn over", {110, 110}, "Front"},
                      HitCase{"a child is drawn over its parent", {160, 160}, "Child"},
                      HitCase{"depth puts a later sibling beneath", {10, 10}, "Back"},
                      HitCase{"non-targets, inactive, disabled and flat graphics let it through", {420, 420}, "Back"},
                      HitCase{"a rotated rect is hit where it now is", {700, 730}, "Turned"},
                      HitCase{"and not where it was", {790, 640}, ""}, HitCase{"nothing there", {900, 100}, ""}));

TEST(UIHitTest, AMaskHidesItsDescendantsOutsideItsRectAndLetsThePointThrough) {
    uitest::UIScene ui;
    ui.Box("Back", {{0, 0}, {500, 500}});
    GameObject& window = ui.Box("Window", {{100, 100}, {100, 100}});
    window.AddComponent<Mask>();
    // On screen the row spans x 100 to 400 and y 150 to 180, but the window ends at x 200. The
    // symbol starts at x 250, so it lies wholly outside the mask.
    GameObject& row = ui.Box("Row", {{0, 50}, {300, 30}}, &window);
    ui.Box("Symbol", {{150, 0}, {30, 30}}, &row);  // nested: clipped by the grand-parent's mask too

    EXPECT_EQ(HitName({120, 160}), "Row");
    EXPECT_EQ(HitName({250, 160}), "Back");  // on the row, outside the window
    EXPECT_EQ(HitName({260, 160}), "Back");  // on the symbol, outside the window
    EXPECT_EQ(HitName({120, 120}), "Window");

    window.GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(HitName({260, 160}), "Symbol");
}

TEST(UIHitTest, AnAlphaThresholdMakesTransparentPixelsLetThePointThrough) {
    uitest::UIScene ui;
    ui.Box("Back", {{0, 0}, {500, 500}});
    // Made with Object and not Box, so that the half-opaque graphic is the one this test adds
    // itself.
    GameObject& icon = ui.Object("Icon", {{100, 100}, {100, 100}});
    Graphic& graphic = icon.AddComponent<RightHalfOpaque>();

    EXPECT_EQ(HitName({110, 150}), "Icon") << "no threshold: the whole rect hits";
    graphic.alphaHitThreshold = 0.5f;
    EXPECT_EQ(HitName({110, 150}), "Back");
    EXPECT_EQ(HitName({190, 150}), "Icon");
    // The graphic's own alpha counts as well: an opaque pixel at 0.4 falls below the threshold of
    // 0.5.
    graphic.color.a = 0.4f;  // faded below the threshold
    EXPECT_EQ(HitName({190, 150}), "Back");
}
