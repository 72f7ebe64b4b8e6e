/*
 * Drives a Button with injected pointer input and checks when it clicks and how it looks in each
 * state. The fixture owns a scene with one button on a box and counts its clicks. A test queues
 * input, runs a frame so that the engine handles it, and then reads the button, its graphic or the
 * count. The table covers single presses with different setups, and the later tests cover
 * simulated clicks, tints that share the graphic's colour with other code, and mouse hover.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UITestScene.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {

// The scene must be declared before the two references, because the constructor builds the box
// from ui and takes both from it. The box spans x 100 to 300 and y 100 to 200 on screen, and the
// points used in the tests depend on that.
class ButtonTest : public ::testing::Test {
public:
    ButtonTest() : object(ui.Box("Spin", {{100, 100}, {200, 100}})), button(object.AddComponent<Button>()) {
        button.onClick.Subscribe([this] { ++clicks; });
    }

    uitest::UIScene ui;
    GameObject& object;
    Button& button;
    int clicks = 0;
};

struct PressCase {
    const char* what;
    std::function<void(ButtonTest&)> prepare;  // may be empty
    Vec2 down;
    Vec2 up;
    int clicks;
};

class ButtonPresses : public ButtonTest, public ::testing::WithParamInterface<PressCase> {};

}  // namespace

TEST_P(ButtonPresses, ClickOnlyWhenReleasedOverTheInteractableButtonThatWasPressed) {
    const PressCase& c = GetParam();
    // Rows without setup pass {}, and calling an empty std::function throws
    // std::bad_function_call.
    if (c.prepare) c.prepare(*this);
    // The press gets its own frame, so the button has taken it before the pointer moves. The move
    // and the release share the next frame, with the move queued first.
    Input::InjectPointerDown(c.down);
    ui.driver.RunFrames(1);
    Input::InjectPointerMove(c.up);
    Input::InjectPointerUp(c.up);
    ui.driver.RunFrames(1);
    EXPECT_EQ(clicks, c.clicks) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    UIButton, ButtonPresses,
    ::testing::Values(
        PressCase{"pressed and released on it", {}, {150, 150}, {250, 180}, 1},
        PressCase{"the press left the button before release", {}, {150, 150}, {350, 150}, 0},
        PressCase{"pressed elsewhere, released on it", {}, {50, 50}, {150, 150}, 0},
        PressCase{"not interactable", [](ButtonTest& t) { t.button.interactable = false; }, {150, 150}, {150, 150}, 0},
        PressCase{"component disabled", [](ButtonTest& t) { t.button.SetEnabled(false); }, {150, 150}, {150, 150}, 0},
        PressCase{"a label child takes the hit for its button",
                  [](ButtonTest& t) {
                      // The position is relative to the button, so the label covers (110, 110) to
                      // (160, 130) and (115, 115) lands on it. The label has no Button itself, so
                      // the click has to reach its parent.
                      t.ui.Box("Label", {{10, 10}, {50, 20}}, &t.object);
                  },
                  {115, 115},
                  {115, 115},
                  1},
        PressCase{"an overlay drawn above takes the press",
                  [](ButtonTest& t) {
                      t.ui.Box("Overlay", {{0, 0}, {1080, 1920}});
                  },
                  {150, 150},
                  {150, 150},
                  0}));

TEST_F(ButtonTest, ClickObjectPressesTheCentreThroughTheHitTest) {
    EXPECT_TRUE(EventSystem::ClickObject(object));
    EXPECT_EQ(clicks, 0) << "the click is dispatched in the next frame's input phase";
    ui.driver.RunFrames(1);
    EXPECT_EQ(clicks, 1);

    // The popup is created later and covers the button's centre at (200, 150). ClickObject still
    // returns true, because it presses a point on screen, and the popup's own button receives the
    // click.
    GameObject& popup = ui.Box("Popup", {{0, 0}, {1080, 1920}});
    Button& close = popup.AddComponent<Button>();
    int closes = 0;
    close.onClick.Subscribe([&] { ++closes; });
    EXPECT_TRUE(EventSystem::ClickObject(object));
    ui.driver.RunFrames(1);
    EXPECT_EQ(clicks, 1) << "covered by the popup";
    EXPECT_EQ(closes, 1);

    // A covered target was accepted above, but an inactive one is refused through the return
    // value.
    popup.SetActive(false);
    object.SetActive(false);
    EXPECT_FALSE(EventSystem::ClickObject(object));
}

TEST_F(ButtonTest, TintsItsGraphicPerStateAndKeepsColourSetByOthers) {
    Graphic& graphic = *object.GetComponent<Graphic>();
    // This is red 1 and green 128 / 255. Green is checked below because a tint that replaced the
    // colour instead of multiplying it would give a different number there.
    graphic.color = Color::Rgb(0xFF8000);
    button.pressedScale = 0.9f;
    Input::InjectPointerDown({150, 150});
    ui.driver.RunFrames(1);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_FLOAT_EQ(graphic.color.g, (128.f / 255) * button.colors.pressedColor.g);
    EXPECT_FLOAT_EQ(object.transform.localScale.x, 0.9f);

    Input::InjectPointerUp({150, 150});
    ui.driver.RunFrames(1);
    EXPECT_FLOAT_EQ(graphic.color.g, 128.f / 255);
    EXPECT_FLOAT_EQ(object.transform.localScale.x, 1);

    button.interactable = false;
    ui.driver.RunFrames(1);
    EXPECT_FLOAT_EQ(graphic.color.a, button.colors.disabledColor.a);
    // Enabling has to take out the tint and keep the fade. With a disabled alpha of d, the graphic
    // goes from 1 to d, then to 0.5 * d here, and back to 0.5 rather than to 1.
    graphic.color = graphic.color.WithAlpha(graphic.color.a * 0.5f);  // someone fades it while disabled
    button.interactable = true;
    ui.driver.RunFrames(1);
    EXPECT_FLOAT_EQ(graphic.color.a, 0.5f);
    EXPECT_FLOAT_EQ(graphic.color.r, 1);
}

TEST_F(ButtonTest, AMouseOverItLightsAndGrowsItAFingerDoesNot) {
    Graphic& graphic = *object.GetComponent<Graphic>();
    button.highlightedScale = 1.05f;
    const auto after = [this](const std::function<void()>& input) {
        input();
        ui.driver.RunFrames(1);
    };
    // A plain pointer move counts as a finger and leaves the state Normal, while InjectHover
    // stands for a mouse.
    after([] { Input::InjectPointerMove({150, 150}); });
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal) << "a finger's move";
    after([] { Input::InjectHover({150, 150}); });
    EXPECT_EQ(button.CurrentState(), Selectable::State::Highlighted);
    EXPECT_EQ(graphic.flash, button.colors.highlightedLight);
    EXPECT_FLOAT_EQ(object.transform.localScale.x, 1.05f);
    after([] { Input::InjectPointerDown({150, 150}); });
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(graphic.flash, Color::Clear());
    after([] { Input::InjectPointerUp({150, 150}); });
    EXPECT_EQ(button.CurrentState(), Selectable::State::Highlighted) << "the mouse is still over it";
    EXPECT_EQ(clicks, 1);

    after([] { Input::InjectHover({50, 50}); });
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);
    EXPECT_EQ(graphic.flash, Color::Clear());
    EXPECT_FLOAT_EQ(object.transform.localScale.x, 1);

    after([] { Input::InjectHover({160, 160}); });
    // No pointer input is sent while the overlay comes and goes, so the hover has to be worked out
    // again from the resting position (160, 160).
    GameObject& overlay = ui.Box("Overlay", {{0, 0}, {1080, 1920}});
    ui.driver.RunFrames(1);
    EXPECT_FALSE(button.IsHovered()) << "covered by what opened under the resting mouse";
    overlay.SetActive(false);
    ui.driver.RunFrames(1);
    EXPECT_TRUE(button.IsHovered()) << "uncovered";
    after([] { Engine::Current().GetInput().Enqueue(InputEvent::Pointer(InputEvent::Kind::PointerLeave, {})); });
    EXPECT_FALSE(button.IsHovered()) << "the mouse left the window";
    // The button is hovered and lit when it is switched off, so Disabled has to win over
    // Highlighted and clear the light.
    after([] { Input::InjectHover({150, 150}); });
    button.interactable = false;
    ui.driver.RunFrames(1);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
    EXPECT_EQ(graphic.flash, Color::Clear());
}
