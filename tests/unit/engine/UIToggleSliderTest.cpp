/*
 * Checks toggles, toggle groups and sliders through simulated clicks and pointer input. Both
 * fixtures subscribe to onValueChanged and keep a list, so the tests can check which changes are
 * reported and in what order, besides the final state. Toggles are made per test by a helper,
 * while the slider fixture sets up one slider with a range up to 10. Input takes a frame to
 * arrive, whereas values set from code can be read at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Toggles : public ::testing::Test {
public:
    Toggle& Make(const std::string& name, float x) {
        GameObject& object = ui.Box(name, {{x, 0}, {100, 100}});
        Toggle& toggle = object.AddComponent<Toggle>();
        toggle.checkmark = &ui.Object(name + "Check", {{10, 10}, {10, 10}}, &object);
        // The name is captured by value because the callback outlives the parameter. Entries read
        // as "Sound+" for on and "Sound-" for off.
        toggle.onValueChanged.Subscribe([this, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
        return toggle;
    }
    void Click(const Toggle& toggle) {
        EventSystem::ClickObject(toggle.Owner());
        ui.driver.RunFrames(1);
    }

    uitest::UIScene ui;
    std::vector<std::string> changes;
};

class Sliders : public ::testing::Test {
public:
    // The slider runs from x 100 to 500, so 40 px stand for 1 in value.
    Sliders() : object(ui.Box("Volume", {{100, 100}, {400, 40}})), slider(object.AddComponent<Slider>()) {
        slider.maxValue = 10;
        slider.fillRect = &ui.Object("Fill", {{0, 0}, {0, 40}}, &object);
        slider.onValueChanged.Subscribe([this](float v) { values.push_back(v); });
    }

    uitest::UIScene ui;
    GameObject& object;
    Slider& slider;
    std::vector<float> values;
};

}  // namespace

TEST_F(Toggles, AClickFlipsTheToggleAndItsCheckmarkUnlessItIsNotInteractable) {
    Toggle& sound = Make("Sound", 0);
    // The checkmark is attached after the toggle was added, so a frame passes before the test
    // looks at it.
    ui.driver.RunFrames(1);
    EXPECT_FALSE(sound.checkmark->ActiveSelf());
    Click(sound);
    EXPECT_TRUE(sound.IsOn());
    EXPECT_TRUE(sound.checkmark->ActiveSelf());
    sound.interactable = false;
    Click(sound);
    EXPECT_TRUE(sound.IsOn());
    // Neither the refused click nor this silent change may add an entry, which leaves the first
    // click's alone.
    sound.SetIsOnWithoutNotify(false);
    EXPECT_THAT(changes, ElementsAre("Sound+"));
}

TEST_F(Toggles, InAGroupOneIsOnAndTheLastOneOnStaysOnUnlessSwitchingOffIsAllowed) {
    ToggleGroup& group = ui.GetScene().CreateObject("Tabs").AddComponent<ToggleGroup>();
    Toggle& gems = Make("Gems", 0);
    Toggle& coins = Make("Coins", 200);
    gems.SetIsOn(true);
    gems.SetGroup(&group);
    coins.SetGroup(&group);
    // Switching Gems on was reported too, so the list is emptied before the click under test.
    changes.clear();

    Click(coins);
    // The toggle that loses its place reports before the one that was clicked.
    EXPECT_THAT(changes, ElementsAre("Gems-", "Coins+"));
    EXPECT_FALSE(gems.checkmark->ActiveSelf());
    EXPECT_EQ(group.ActiveToggle(), &coins);

    changes.clear();
    Click(coins);
    EXPECT_TRUE(coins.IsOn());
    EXPECT_THAT(changes, IsEmpty());

    // The same click on the active toggle had no effect a moment ago. With this flag it switches
    // off and leaves the group with no active toggle.
    group.allowSwitchOff = true;
    Click(coins);
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(Sliders, PressingAndDraggingSetTheValueAlongTheRectClampedAndLaidOutOnTheFill) {
    Input::InjectPointerDown({200, 120});  // a quarter along
    ui.driver.RunFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    EXPECT_FLOAT_EQ(slider.fillRect->transform.anchorMax.x, 0.25f);

    // (204 - 100) / 400 * 10 = 2.6. The slider spans y 100 to 140, so a drag that has begun goes
    // on at y 180.
    Input::InjectPointerMove({204, 180});  // no drag threshold, and off the rect vertically
    ui.driver.RunFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 2.6f);
    // x 900 is 400 px past the right end, so the value stops at the maximum. The release at the
    // same point adds no further report.
    Input::InjectPointerMove({900, 120});
    Input::InjectPointerUp({900, 120});
    ui.driver.RunFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_THAT(values, ElementsAre(2.5f, 2.6f, 10.0f));
}

TEST_F(Sliders, WholeNumbersRoundAndOnlyChangesAreReported) {
    slider.wholeNumbers = true;
    Input::InjectPointerDown({208, 120});  // 2.7
    Input::InjectPointerMove({212, 120});  // 2.8: still 3
    Input::InjectPointerUp({212, 120});
    ui.driver.RunFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    // Values set from code are clamped as well: -4 becomes 0, and the report carries 0.
    slider.SetValue(-4);
    EXPECT_THAT(values, ElementsAre(3.0f, 0.0f));

    slider.interactable = false;
    // This is the right end of the slider, so if the press were taken the value would jump to 10.
    Input::InjectPointerDown({500, 120});
    Input::InjectPointerUp({500, 120});
    ui.driver.RunFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}
