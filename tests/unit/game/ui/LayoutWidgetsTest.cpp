/*
 * Checks the sizing, switching, fading and timing widgets, along with the screen-shape rules they
 * depend on. The shape rules are plain functions tested from tables of values. The widgets live in
 * an empty scene whose frames the driver runs, because much of what they do happens only as time
 * passes. The time scale is shared by the whole process, so the fixture sets it to 1 before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/time/Time.h"
#include "game/ui/widgets/AspectRatio.h"
#include "game/ui/widgets/ContentSize.h"
#include "game/ui/widgets/ContentSizeMultiple.h"
#include "game/ui/widgets/DestroyAfterTime.h"
#include "game/ui/widgets/DestroyOverTime.h"
#include "game/ui/widgets/FaderImage.h"
#include "game/ui/widgets/GridLayoutGroup.h"
#include "game/ui/widgets/GroupElement.h"
#include "game/ui/widgets/ScalyByAspectRatio.h"
#include "game/ui/widgets/ScreenShape.h"
#include "game/ui/widgets/UIToogleButton.h"
#include "game/ui/widgets/VerticalLayoutGroup.h"

using engine::GameObject;

namespace {

struct AspectCase {
    // Width divided by height, so 0.75 is a 3 by 4 tablet and 0.5625 a 9 by 16 phone.
    float value;
    bool tablet3x4, tablet8x5, phone16x9, phone18x9;
};

// Googletest finds this by argument-dependent lookup and uses it to describe a case in its
// messages.
void PrintTo(const AspectCase& c, std::ostream* out) { *out << "aspect " << c.value; }

class AspectTests : public ::testing::TestWithParam<AspectCase> {};

TEST_P(AspectTests, MatchTheirRangesOnly) {
    const AspectCase& c = GetParam();
    EXPECT_EQ(AspectRatio::Tablet3x4(c.value), c.tablet3x4);
    EXPECT_EQ(AspectRatio::Tablet8x5(c.value), c.tablet8x5);
    EXPECT_EQ(AspectRatio::Phone16x9(c.value), c.phone16x9);
    EXPECT_EQ(AspectRatio::Phone18x9(c.value), c.phone18x9);
}

// The ranges neither touch nor overlap: 0.7, 0.65, 0.58, 0.55 and 0.52 fall between them and match
// nothing. The last range reaches below one half, since 1080 by 2340 is about 0.46 and still
// counts as 18x9.
INSTANTIATE_TEST_SUITE_P(
    Values, AspectTests,
    ::testing::Values(AspectCase{0.75f, true, false, false, false}, AspectCase{0.7f, false, false, false, false},
                      AspectCase{0.625f, false, true, false, false}, AspectCase{0.58f, false, false, false, false},
                      AspectCase{0.5625f, false, false, true, false}, AspectCase{0.55f, false, false, false, false},
                      AspectCase{0.5f, false, false, false, true},
                      AspectCase{1080.0f / 2340, false, false, false, true},
                      AspectCase{0.65f, false, false, false, false}, AspectCase{0.52f, false, false, false, false}));

struct ShapeCase {
    engine::Vec2 window;
    engine::Vec2 canvas;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.window.x << "x" << c.window.y; }

class CanvasShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CanvasShapes, HoldTheDesignAreaAndTakeTheWindowsShape) {
    EXPECT_EQ(ScreenShape::CanvasFor(GetParam().window), GetParam().canvas);
}

// The canvas never gets smaller than 1080 by 1920 in either direction. A 540 by 960 window simply
// doubles, a taller one gains height, and 1536 by 2048 keeps the height of 1920 and widens to
// 1440. A window without a size gets the design area itself.
INSTANTIATE_TEST_SUITE_P(Windows, CanvasShapes,
                         ::testing::Values(ShapeCase{{540, 960}, {1080, 1920}}, ShapeCase{{1080, 2340}, {1080, 2340}},
                                           ShapeCase{{1536, 2048}, {1440, 1920}}, ShapeCase{{0, 0}, {1080, 1920}}));

TEST(ScreenShapeSizes, ReadWidthByHeightWithinBounds) {
    EXPECT_EQ(ScreenShape::ParseSize("1536x2048"), (engine::Vec2{1536, 2048}));
    // Covers missing parts, a side too small (63) or too large (9000), a sign, an exponent and
    // stray spaces. All of them give no size rather than a guess.
    for (const char* bad : {"", "x", "1080", "1080x", "x1920", "63x100", "100x9000", "-5x100", "1e3x100", "10 x 20"}) {
        EXPECT_FALSE(ScreenShape::ParseSize(bad)) << bad;
    }
}

// An empty live scene to put widgets in.
class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetTimeScale(1);
        engine().Scenes().Register("Empty", [](engine::Scene&) {});
        engine().Scenes().LoadSceneAsync("Empty");
        // The load is asynchronous, so frames have to pass before the new scene is the active one
        // that Make() uses.
        driver.RunFrames(2);
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    engine::Engine& engine() { return driver.GetEngine(); }
    GameObject& Make(const char* name) { return engine().Scenes().ActiveScene().CreateObject(name); }
    static void AddChildren(GameObject& parent, int count, float height) {
        for (int i = 0; i < count; ++i) parent.CreateChild("Item").transform.SetSize({50, height});
    }

    engine::TestDriver driver;
};

TEST_F(Widgets, AListSumsItsChildrenWithASpacingAfterEachAndItsPadding) {
    GameObject& list = Make("List");
    AddChildren(list, 3, 100);
    VerticalLayoutGroup& group = list.AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    group.paddingTop = 5;
    group.paddingBottom = 5;
    // Added after the group is set up, because it measures as soon as it is added: 3 x (100 + 10)
    // + 5 + 5 = 340.
    ContentSize& size = list.AddComponent<ContentSize>();
    EXPECT_FLOAT_EQ(list.transform.Size().y, 340);
    // Takes off one child with its spacing, 340 - 110 = 230, although all three children are still
    // there.
    size.ReduceSize();
    EXPECT_FLOAT_EQ(list.transform.Size().y, 230);
    // Signals through the static event, which makes the list measure itself afresh and return to
    // 340.
    ContentSize::ChildAdd.Invoke();
    EXPECT_FLOAT_EQ(list.transform.Size().y, 340);
}

TEST_F(Widgets, AListGrowsAsElementsArriveAndShrinksAsTheyGo) {
    GameObject& list = Make("List");
    list.AddComponent<VerticalLayoutGroup>().spacing = 10;
    list.AddComponent<ContentSize>();
    EXPECT_FLOAT_EQ(list.transform.Size().y, 0);
    GameObject& item = list.CreateChild("Item");
    item.transform.SetSize({50, 100});
    // This component is what reports the item to its list. One frame later the height is 100 + 10
    // = 110, and it falls back to 0 once the item is destroyed.
    item.AddComponent<GroupElement>();
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(list.transform.Size().y, 110);
    GameObject::Destroy(item);
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(list.transform.Size().y, 0);
}

TEST_F(Widgets, AGridCountsRowsAndTakesOneUnitOffWhenReducing) {
    GameObject& grid = Make("Grid");
    AddChildren(grid, 7, 100);
    GridLayoutGroup& group = grid.AddComponent<GridLayoutGroup>();
    group.constraintCount = 3;
    group.spacing = {4, 10};
    ContentSizeMultiple& size = grid.AddComponent<ContentSizeMultiple>();
    driver.RunFrames(1);
    // Seven items in rows of three need three rows, so the height is 3 x (100 + 10) = 330.
    EXPECT_EQ(size.yChildCount(), 3);
    EXPECT_FLOAT_EQ(grid.transform.Size().y, 330);
    // Reducing here takes off a single unit, not a whole row as one might expect from the list
    // above.
    size.UpdateSize(true);
    EXPECT_FLOAT_EQ(grid.transform.Size().y, 329);
}

// A switch 200 wide whose knob sits 20 in from either end.
class Switch : public Widgets {
protected:
    UIToogleButton& MakeSwitch(bool on) {
        GameObject& object = Make("Switch");
        // Kept inactive until the knob, the sprites and both listeners are in place. The switch
        // then starts up complete, and an event fired while starting would be recorded.
        object.SetActive(false);
        object.transform.SetSize({200, 80});
        knob = &object.CreateChild("Knob");
        knob->AddComponent<engine::Image>();
        auto& toggle = object.AddComponent<UIToogleButton>(on, engine::Ref<GameObject>(*knob), onSprite, offSprite);
        // Notes whether the switch already reads as on when its event arrives, so a plain "on"
        // means the event came before the state changed.
        toggle.onEvent.Subscribe([this, &toggle] { events.push_back(toggle.Active() ? "on-after" : "on"); });
        toggle.offEvent.Subscribe([this] { events.push_back("off"); });
        object.SetActive(true);
        return toggle;
    }
    const engine::Image& KnobImage() const { return *knob->GetComponent<engine::Image>(); }

    // The two sprites look the same but are separate objects, so comparing the pointers tells
    // which one the knob shows.
    std::shared_ptr<engine::Sprite> onSprite = engine::Sprite::SolidColor(2, 2, engine::Color::White());
    std::shared_ptr<engine::Sprite> offSprite = engine::Sprite::SolidColor(2, 2, engine::Color::White());
    GameObject* knob = nullptr;
    std::vector<const char*> events;
};

TEST_F(Switch, MadeOnShowsItsOnKnobAtOnceAndFiresNothing) {
    MakeSwitch(true);
    // The on position is 20 in from the right end: 200 - 20 = 180. No frame has run, so the knob
    // was placed there and did not slide.
    EXPECT_FLOAT_EQ(knob->transform.localPosition.x, 180);
    EXPECT_EQ(KnobImage().sprite, onSprite);
    EXPECT_TRUE(events.empty());
}

TEST_F(Switch, SetToTheValueItHasFiresNothing) {
    UIToogleButton& toggle = MakeSwitch(false);
    toggle.SetActive(false);
    // Leaves time for a slide or a late event to show up if one had been started.
    driver.RunFor(0.5);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(knob->transform.localPosition.x, 20);
}

TEST_F(Switch, FlippingFiresItsEventBeforeTheStateChangesAndSlidesTheKnobWhilePaused) {
    UIToogleButton& toggle = MakeSwitch(false);
    // With the game's time stopped, the knob can reach 180 only if its slide runs on unscaled
    // time.
    engine::Time::SetTimeScale(0);
    toggle.SetActive(true);
    EXPECT_EQ(events, (std::vector<const char*>{"on"}));
    // The sprite changes at once, while the position needs the frames that follow.
    EXPECT_EQ(KnobImage().sprite, onSprite);
    driver.RunFor(0.2);
    EXPECT_FLOAT_EQ(knob->transform.localPosition.x, 180);
    engine::PointerEventData click;
    toggle.OnPointerClick(click);
    EXPECT_FALSE(toggle.Active());
    EXPECT_EQ(events, (std::vector<const char*>{"on", "off"}));
}

TEST_F(Widgets, AFaderStartsTransparentAndReachesFullAlphaInItsDuration) {
    GameObject& object = Make("Fade");
    // Inactive while it is put together, so that the fader starts only after the image has its
    // colour.
    object.SetActive(false);
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = engine::Color{1, 0, 0, 1};
    object.AddComponent<FaderImage>(0.5f);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    driver.RunFor(0.25);
    // Halfway through, only a wide middle range is asked for, which leaves the shape of the fade
    // open.
    EXPECT_GT(image.color.a, 0.1f);
    EXPECT_LT(image.color.a, 0.9f);
    // That makes 0.6 seconds in all, past the duration of 0.5, so the alpha has to stop at 1. The
    // red channel shows that only the alpha was touched.
    driver.RunFor(0.35);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    EXPECT_FLOAT_EQ(image.color.r, 1);
}

TEST_F(Widgets, TimersRemoveTheirObjectsWhenTheirTimeIsUp) {
    // Held as references that turn false when the object is destroyed, so they can be tested after
    // the timers have run out.
    engine::Ref<GameObject> after(Make("After"));
    after->AddComponent<DestroyAfterTime>();
    GameObject& over = Make("Over");
    over.SetActive(false);
    over.AddComponent<DestroyOverTime>(1.0f);
    over.SetActive(true);
    engine::Ref<GameObject> overRef(over);
    // The one-second timer is bracketed: its object is there at 0.9 seconds and gone by 1.1.
    driver.RunFor(0.9);
    EXPECT_TRUE(overRef);
    driver.RunFor(0.2);
    EXPECT_FALSE(overRef);
    EXPECT_TRUE(after);
    // Disabled, it forgets its time; enabled again, it counts from there.
    after->SetActive(false);
    driver.RunFor(2);
    after->SetActive(true);
    // The object was already enabled for 1.1 seconds before, so surviving another 2.4 shows that
    // the count began again. It goes somewhere between 2.4 and 2.6 seconds after being enabled.
    driver.RunFor(2.4);
    EXPECT_TRUE(after);
    driver.RunFor(0.2);
    EXPECT_FALSE(after);
}

TEST_F(Widgets, TabletsShrinkTheScaledObject) {
    // 1440 / 1920 is 0.75, a 3 by 4 tablet. The second size gives 0.5625, a phone, which keeps its
    // scale of 1. The size is set before each object is made.
    engine().SetCanvasSize({1440, 1920});
    GameObject& object = Make("Scaled");
    object.AddComponent<ScalyByAspectRatio>();
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(object.transform.localScale.x, ScalyByAspectRatio::TABLET_3X4_SCALE);
    engine().SetCanvasSize({1080, 1920});
    GameObject& phone = Make("Phone");
    phone.AddComponent<ScalyByAspectRatio>();
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(phone.transform.localScale.x, 1);
}

}  // namespace
