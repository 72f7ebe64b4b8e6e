/*
 * Drives a text field through injected pointer, key and text input in a small UI scene, then
 * checks its focus, text, caret and reports of ended edits. The press, type and hit helpers each
 * inject input and run one frame, so a test reads the result after the field has had its turn. The
 * fixture gathers what onEndEdit reports in a list. A parameterised variant reuses the fixture to
 * check which typed characters get through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class InputFieldTest : public ::testing::Test {
public:
    // The initialisers build on each other: object needs ui and field needs object, so those
    // members must stay declared in that order. Label and caret are children of the box, so their
    // rects count from its corner at 100, 100.
    InputFieldTest() : object(ui.Box("Name", {{100, 100}, {600, 80}})), field(object.AddComponent<InputField>()) {
        field.textComponent = &ui.Object("Label", {{0, 0}, {600, 80}}, &object).AddComponent<Text>();
        field.caret = &ui.Object("Caret", {{0, 0}, {4, 60}}, &object);
        field.onEndEdit.Subscribe([this](const std::string& text) { ended.push_back(text); });
    }
    void Press(Vec2 at) {
        Input::InjectPointerDown(at);
        Input::InjectPointerUp(at);
        ui.driver.RunFrames(1);
    }
    void Type(const std::string& text) {
        Input::InjectText(text);
        ui.driver.RunFrames(1);
    }
    void Hit(Key key) {
        Input::InjectKey(key);
        ui.driver.RunFrames(1);
    }

    std::vector<std::string> ended;  // outlives the scene, whose teardown still ends an edit
    uitest::UIScene ui;
    GameObject& object;
    InputField& field;
};

struct FilterCase {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* expected;
};

class InputFieldFilter : public InputFieldTest, public ::testing::WithParamInterface<FilterCase> {};

}  // namespace

TEST_F(InputFieldTest, PressingFocusesAndTypedTextGoesInUntilReturnEndsTheEdit) {
    // Nothing has focus yet, so this text must not show up in the field later on.
    Type("ignored");
    Press({150, 150});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(Input::Current().IsTextInputActive());

    Type("Zoë");
    Type("!");
    Hit(Key::Backspace);
    Hit(Key::Backspace);  // the two-byte ë goes in one
    // Home puts the caret at 0, so the underscore lands before "Zo" and leaves the caret at 1.
    Hit(Key::Home);
    Type("_");
    EXPECT_EQ(field.GetText(), "_Zo");
    EXPECT_EQ(field.textComponent->text, "_Zo");
    EXPECT_EQ(field.CaretPosition(), 1u);

    Hit(Key::Return);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Input::Current().IsTextInputActive());
    Type("more");
    EXPECT_THAT(ended, ElementsAre("_Zo"));
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndEscapeRestoresTheEarlierText) {
    field.SetText("Ann");
    Press({150, 150});
    Type("e");
    // The box spans 100 to 700 across and 100 to 180 down, so this press misses it.
    Press({900, 900});
    EXPECT_FALSE(field.IsFocused());

    Press({150, 150});
    Type("xyz");
    // Escape goes back to the text at the start of this second edit, "Anne", not to the first
    // "Ann". It still reports the end of the edit, hence the second entry.
    Hit(Key::Escape);
    EXPECT_EQ(field.GetText(), "Anne");
    EXPECT_THAT(ended, ElementsAre("Anne", "Anne"));

    field.interactable = false;
    Press({150, 150});
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(InputFieldTest, TheCaretBlinksOnUnscaledTimeWhileEditing) {
    ui.driver.RunFrames(1);
    EXPECT_FALSE(field.caret->ActiveSelf());
    Press({150, 150});
    // Scaled time now stands still, so a caret driven by it would stop blinking.
    Time::SetTimeScale(0);
    ui.driver.RunFor(0.3);
    EXPECT_TRUE(field.caret->ActiveSelf());
    ui.driver.RunFor(0.5);  // 0.8 s: past half a blink of 1 / 0.85 s
    EXPECT_FALSE(field.caret->ActiveSelf());
    // 1.3 s is past the whole blink of about 1.18 s, so the caret shows again.
    ui.driver.RunFor(0.5);
    EXPECT_TRUE(field.caret->ActiveSelf());
    Hit(Key::Return);
    EXPECT_FALSE(field.caret->ActiveSelf());
}

TEST_P(InputFieldFilter, TypedCharactersOutsideTheContentTypeOrPastTheLimitAreDropped) {
    const FilterCase& c = GetParam();
    field.contentType = c.type;
    field.characterLimit = c.limit;
    Press({150, 150});
    Type(c.typed);
    EXPECT_EQ(field.GetText(), c.expected) << c.typed;
}

using Type = InputField::ContentType;
// A limit of 0 means no limit. The limit counts characters, not bytes: "héllo" is five characters
// in six bytes and passes a limit of 5. Dropped characters do not use it up, so "a b_c9" with a
// limit of 3 gives "abc". A minus counts only in front, and only the first decimal point is kept.
INSTANTIATE_TEST_SUITE_P(UIInputField, InputFieldFilter,
                         ::testing::Values(FilterCase{Type::Standard, 5, "héllo wörld", "héllo"},
                                           FilterCase{Type::Standard, 0, "a\tb\n", "ab"},
                                           FilterCase{Type::Standard, 0, "ok\xC3", "ok"},  // cut mid-character
                                           // An emoji the font has no glyph for would be a box.
                                           FilterCase{Type::Standard, 0, "Hot \xF0\x9F\x94\xA5!", "Hot !"},
                                           FilterCase{Type::IntegerNumber, 0, "-12-3a4", "-1234"},
                                           FilterCase{Type::DecimalNumber, 0, "3.1.4", "3.14"},
                                           FilterCase{Type::Alphanumeric, 3, "a b_c9", "abc"}));
