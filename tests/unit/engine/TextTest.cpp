/*
 * Checks how a Text is laid out and drawn, mostly by measuring the ink it leaves on a black
 * canvas. The fixture attaches a headless renderer to the engine, so running frames draws the
 * label, and Draw captures the same scene for InkOf to measure. Size checks go through
 * PreferredSize, which answers for the label's current text and style without a draw. The last
 * test changes the shared font search folder and puts it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Text.h"

using namespace engine;

namespace {

constexpr Vec2 CANVAS{400, 200};

// Columns and rows that hold any non-black pixel.
struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;
    bool Any() const { return left >= 0; }
};

Ink InkOf(const PixelBuffer& pixels) {
    Ink ink;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // Drops the alpha byte, so opaque black counts as empty and even a faint edge pixel
            // counts as ink.
            if ((pixels.At(x, y) & 0xFFFFFF) == 0) continue;
            // Rows are scanned from the top, so the first inked row is the top and the last one
            // the bottom, but left and right need comparing over all rows. Ink at (5, 2) and (3,
            // 4) gives left 3, right 5, top 2, bottom 4. The check for no ink yet is needed
            // because no x is less than -1.
            if (!ink.Any() || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
        }
    }
    return ink;
}

class TextFixture : public ::testing::Test {
protected:
    TextFixture() {
        driver.GetEngine().SetCanvasSize(CANVAS);
        driver.GetEngine().AttachRenderer(Renderer::CreateHeadless(CANVAS));
        GameObject& object = driver.GetEngine().Scenes().ActiveScene().CreateObject("Label");
        // Insets of 10 on a canvas of 400 by 200 leave a rect of x 10..390, y 10..190, which is
        // 380 wide. The limits in the tests come from these numbers.
        object.transform.Stretch(10, 10, 10, 10);
        label = &object.AddComponent<Text>("1 250 000", 40);
    }
    PixelBuffer Draw() { return driver.GetEngine().GetRenderer()->Capture(); }

    TestDriver driver;
    // Points into the scene, which owns the component, so it is valid only while the driver's
    // scene lives.
    Text* label = nullptr;
};

}  // namespace

TEST_F(TextFixture, UnchangedTextIsNotSetAgainButEveryVisibleChangeIs) {
    driver.RunFrames(5);
    EXPECT_EQ(label->RasterisationCount(), 1u);

    label->color = label->color.WithAlpha(0.5f);  // a fade only changes the draw
    driver.RunFrames(2);
    EXPECT_EQ(label->RasterisationCount(), 1u);

    label->text = "1 250 500";
    driver.RunFrames(2);
    EXPECT_EQ(label->RasterisationCount(), 2u);
    // A new hue, unlike the fade, sets the text again. The hue, the outline and the narrower rect
    // each get their own frame, which takes the count from 2 to 5.
    label->color = Color::Rgb(0xFFD700);
    driver.RunFrames(1);
    label->style.outlineWidth = 2;
    driver.RunFrames(1);
    label->OwnerTransform().Stretch(20, 10, 20, 10);
    driver.RunFrames(1);
    EXPECT_EQ(label->RasterisationCount(), 5u);
}

TEST_F(TextFixture, AlignmentPlacesTheBlockInTheRect) {
    label->style.horizontal = HorizontalAlign::Left;
    label->style.vertical = VerticalAlign::Top;
    const Ink topLeft = InkOf(Draw());
    ASSERT_TRUE(topLeft.Any());
    // The rect's edge is at 10. The slack covers the space a font leaves beside and above its
    // glyphs, with more of it needed above.
    EXPECT_LT(topLeft.left, 16);
    EXPECT_LT(topLeft.top, 24);

    label->style.horizontal = HorizontalAlign::Right;
    label->style.vertical = VerticalAlign::Bottom;
    const Ink bottomRight = InkOf(Draw());
    EXPECT_GT(bottomRight.right, 380);
    EXPECT_GT(bottomRight.bottom, 170);
    EXPECT_LE(bottomRight.right, 390);  // still inside the rect

    label->style.horizontal = HorizontalAlign::Center;
    label->style.vertical = VerticalAlign::Middle;
    const Ink centre = InkOf(Draw());
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 200, 3);
    // The vertical tolerance is wider because the line is what gets centred, and the ink of digits
    // need not sit in the middle of it.
    EXPECT_NEAR((centre.top + centre.bottom) / 2.0, 100, 8);
}

TEST_F(TextFixture, LongTextWrapsAtTheRectWidthAndLineBreaksAreKept) {
    label->style.fontSize = 24;
    label->text = "one";
    const float oneLine = label->PreferredSize().y;
    label->text = "one\ntwo";
    // Two lines should be about twice as high as one; 1.8 leaves room for line spacing that is not
    // an exact multiple.
    EXPECT_GT(label->PreferredSize().y, oneLine * 1.8f);

    label->text = "a text far too long to stand on one line of this narrow label";
    const Vec2 wrapped = label->PreferredSize();
    EXPECT_LE(wrapped.x, 380);
    EXPECT_GT(wrapped.y, oneLine * 1.8f);
    const Ink ink = InkOf(Draw());
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 390);
}

TEST_F(TextFixture, AWordWiderThanTheLineBreaksBetweenItsCharacters) {
    label->style.fontSize = 24;
    label->text = "W";
    const float oneLine = label->PreferredSize().y;
    // The second word is made of characters that take two bytes each in UTF-8, so a break placed
    // by bytes could cut one in half.
    for (const char* word :
         {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "ééééééééééééééééééééééééééééééééééééééééééééééééééé"}) {
        label->text = std::string("Hi ") + word;
        const Vec2 wrapped = label->PreferredSize();
        EXPECT_LE(wrapped.x, 380) << word;
        // One line for the short word and at least two for the long one make three; 2.8 allows for
        // spacing.
        EXPECT_GT(wrapped.y, oneLine * 2.8f) << "the short word, then the long one in pieces: " << word;
        const Ink ink = InkOf(Draw());
        EXPECT_GE(ink.left, 10) << word;
        EXPECT_LE(ink.right, 390) << word;
    }
}

TEST_F(TextFixture, BestFitShrinksTheFontUntilTheTextFits) {
    label->OwnerTransform().Stretch(150, 80, 150, 80);  // 100 x 40
    // With wrapping off the text cannot fit by breaking into lines, so the font size is what has
    // to give. The rect spans x 150..250.
    label->style.wrap = false;
    label->bestFit = true;
    const Ink ink = InkOf(Draw());
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.left, 150);
    EXPECT_LE(ink.right, 250);
}

TEST_F(TextFixture, AnOutlineDrawsItsOwnColourAroundTheGlyphs) {
    label->color = Color::Rgb(0xFFFFFF);
    label->style.outlineWidth = 3;
    label->style.outlineColor = Color::Rgb(0xFF0000);
    const PixelBuffer pixels = Draw();
    int red = 0, white = 0;
    for (std::uint32_t p : pixels.pixels) {
        // Only pure colours are counted; the smoothed pixels between glyph and outline match
        // neither.
        if (p == 0xFFFF0000u) ++red;
        if (p == 0xFFFFFFFFu) ++white;
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);
}

TEST(Fonts, AMissingFontIsOneClearErrorAndTheTextIsNotDrawn) {
    std::string logged;
    const auto listener = Log::AddListener([&](LogLevel level, std::string_view message, std::string_view) {
        if (level == LogLevel::Error) logged += std::string(message) + "\n";
    });
    // Font state is shared by the whole process, so fonts opened by earlier tests are let go
    // before the folder changes; otherwise the text could still find one.
    FontLibrary::Shutdown();
    FontLibrary::SetSearchFolder("/nonexistent-font-folder");
    TestDriver driver;
    driver.GetEngine().SetCanvasSize(CANVAS);
    driver.GetEngine().AttachRenderer(Renderer::CreateHeadless(CANVAS));
    GameObject& object = driver.GetEngine().Scenes().ActiveScene().CreateObject("Label");
    object.transform.Stretch();
    object.AddComponent<Text>("WIN");
    // Several frames try to draw the text, and the capture adds another, so an error logged per
    // draw would show up more than once.
    driver.RunFrames(3);
    const bool drewNothing = !InkOf(driver.GetEngine().GetRenderer()->Capture()).Any();
    // The default lookup is restored before the checks, so later tests find their fonts again. The
    // listener must go as well, since it refers to a local string.
    FontLibrary::SetSearchFolder(std::nullopt);
    FontLibrary::Shutdown();
    Log::RemoveListener(listener);

    EXPECT_TRUE(drewNothing);
    EXPECT_NE(logged.find("DejaVuSans.ttf not found in /nonexistent-font-folder"), std::string::npos) << logged;
    EXPECT_NE(logged.find("fonts-dejavu-core"), std::string::npos);
    // Searches on from just past the first match: a second one would mean that the error was
    // repeated.
    EXPECT_EQ(logged.find("not found", logged.find("not found") + 1), std::string::npos);  // once
}
