/*
 * Builds small scenes, draws them headless and compares pixels, draw call counts and texture
 * counts with values worked out by hand. Most of the work goes through the fixture: AddImage puts
 * centred rectangles into the driver's scene, Draw captures that scene into a PixelBuffer, and the
 * checks read the buffer from its top left corner, with y growing downwards. A centred object's
 * localPosition is an offset from the middle, so {-20, 0} lands on pixel (30, 50). The draw call
 * count adds up over frames, so a test that reads it has to know how many frames were drawn
 * before.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResampledImage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/testing/TestDriver.h"
#include "engine/text/Text.h"
#include "tests/support/TestFolders.h"

using namespace engine;

namespace {

// With a target of the same size, one canvas unit is one pixel, so the coordinates in the checks
// can be read straight off the sizes and offsets. Tests that scale the canvas replace the renderer
// or make their own.
constexpr Vec2 CANVAS{100, 100};
const Color RED = Color::Rgb(0xFF0000);
const Color BLUE = Color::Rgb(0x0000FF);

// Pixels are packed as alpha, red, green, blue from the highest byte down. The whole value is
// compared, so a blended or partly transparent pixel counts neither as red nor as black.
bool IsRed(const PixelBuffer& pixels, int x, int y) { return pixels.At(x, y) == 0xFFFF0000u; }
bool IsBlack(const PixelBuffer& pixels, int x, int y) { return pixels.At(x, y) == 0xFF000000u; }

// A small canvas on a black background, drawn headless.
class RenderFixture : public ::testing::Test {
protected:
    // The renderer is not attached to the engine here, so running driver frames would not draw
    // through it; tests call Render or Capture themselves. Engine and renderer must be given the
    // same canvas size, or layout and drawing would disagree.
    RenderFixture() {
        driver.GetEngine().SetCanvasSize(CANVAS);
        renderer = Renderer::CreateHeadless(CANVAS);
    }

    // Both anchors sit at half of the parent's rect, so the image is centred in its parent: {60,
    // 40} on the canvas covers x 20..80 and y 30..70. Without a parent the object becomes a scene
    // root. Call order matters, because a later sibling is drawn over an earlier one. A clear
    // colour gives a rect that shows nothing itself, useful for holding a mask or a text.
    GameObject& AddImage(const char* name, Color color, Vec2 size, GameObject* parent = nullptr) {
        GameObject& object = parent ? parent->CreateChild(name) : Scene().CreateObject(name);
        object.transform.SetAnchors({0.5f, 0.5f});
        object.transform.SetSize(size);
        object.AddComponent<Image>().color = color;
        return object;
    }
    // The method has the same name as the type and hides it inside the class, so the return type
    // has to be qualified.
    engine::Scene& Scene() { return driver.GetEngine().Scenes().ActiveScene(); }
    PixelBuffer Draw() { return renderer->Capture(driver.GetEngine().Scenes()); }

    // Declared before the renderer, so it is destroyed after it: members go in reverse order, and
    // the scene outlives the renderer that drew it.
    TestDriver driver;
    std::unique_ptr<Renderer> renderer;
};

// One row of the fill table. The points are canvas pixels: those in filled must come out red,
// those in empty must show the black background. They stay clear of the computed fill edge, so
// rounding there does not decide a case.
struct FillCase {
    // Becomes the suffix of the generated test's name, so it must be unique within the suite and
    // made of letters, digits or underscores, as GoogleTest demands.
    const char* name;
    Image::FillMethod method;
    Image::FillOrigin origin;
    bool clockwise;
    float amount;
    std::vector<std::pair<int, int>> filled;
    std::vector<std::pair<int, int>> empty;
};

class Fill : public RenderFixture, public ::testing::WithParamInterface<FillCase> {};

using M = Image::FillMethod;
using O = Image::FillOrigin;

}  // namespace

TEST_P(Fill, ShowsOnlyTheFilledPartOfTheImage) {
    const FillCase& c = GetParam();
    // The image covers the whole canvas, so a fill amount maps directly to pixels: 0.3 from the
    // top puts the edge at y = 30, between the checked rows 25 and 35.
    Image& image = *AddImage("Bar", RED, CANVAS).GetComponent<Image>();
    image.type = Image::Type::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    const PixelBuffer pixels = Draw();
    for (auto [x, y] : c.filled) EXPECT_TRUE(IsRed(pixels, x, y)) << "expected filled at " << x << "," << y;
    for (auto [x, y] : c.empty) EXPECT_TRUE(IsBlack(pixels, x, y)) << "expected empty at " << x << "," << y;
}

// Straight fills cut at a line: a quarter from the right starts at x = 75, so 80 is red and 70 is
// black. Radial fills sweep about the centre from the origin side. An eighth clockwise from the
// left covers the 45 degrees above the leftward axis: (5, 30) lies 45 left and 20 up, about 24
// degrees in, and is filled; (40, 5) lies about 77 degrees in and is empty; (5, 70) is on the
// other side of the axis. Clockwise has no effect on the horizontal and vertical rows.
INSTANTIATE_TEST_SUITE_P(
    Amounts, Fill,
    ::testing::Values(
        FillCase{"HalfFromLeft", M::Horizontal, O::Left, true, 0.5f, {{5, 50}, {45, 50}}, {{55, 50}, {95, 50}}},
        FillCase{"QuarterFromRight", M::Horizontal, O::Right, true, 0.25f, {{80, 5}, {95, 95}}, {{70, 50}, {5, 50}}},
        FillCase{"ThirdFromTop", M::Vertical, O::Top, true, 0.3f, {{50, 5}, {50, 25}}, {{50, 35}, {50, 95}}},
        FillCase{"HalfFromBottom", M::Vertical, O::Bottom, true, 0.5f, {{50, 55}, {5, 95}}, {{50, 45}, {50, 5}}},
        FillCase{"NothingAtZero", M::Horizontal, O::Left, true, 0.0f, {}, {{1, 50}, {50, 50}}},
        FillCase{"QuarterClockwiseFromTop",
                 M::Radial360,
                 O::Top,
                 true,
                 0.25f,
                 {{75, 25}, {55, 5}, {95, 45}},
                 {{25, 25}, {75, 75}, {25, 75}}},
        FillCase{"QuarterAnticlockwiseFromTop",
                 M::Radial360,
                 O::Top,
                 false,
                 0.25f,
                 {{25, 25}, {45, 5}},
                 {{75, 25}, {75, 75}, {25, 75}}},
        FillCase{"ThreeQuartersClockwiseFromTop",
                 M::Radial360,
                 O::Top,
                 true,
                 0.75f,
                 {{75, 25}, {75, 75}, {25, 75}},
                 {{25, 25}, {45, 5}}},
        FillCase{"EighthClockwiseFromLeft", M::Radial360, O::Left, true, 0.125f, {{5, 30}}, {{5, 70}, {40, 5}}},
        FillCase{"WholeCircle", M::Radial360, O::Bottom, true, 1.0f, {{2, 2}, {97, 2}, {2, 97}, {97, 97}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nests two masks so that a pixel of the symbol has to pass both. The window spans x 20..80, y
// 30..70; the reel x 20..40 over the full height; the inner mask x 20..40, y 45..55. The symbol is
// larger than all of them, so whatever is missing from it was clipped.
TEST_F(RenderFixture, MasksClipDescendantsToTheirRectAndNest) {
    GameObject& window = AddImage("Window", Color::Clear(), {60, 40});
    window.AddComponent<Mask>();
    GameObject& reel = AddImage("Reel", RED, {20, 100}, &window);
    // Moves the reel's centre to x = 30. This leaves the window's middle free of it, so that (45,
    // 50) can tell whether the symbol leaks out of the inner mask sideways.
    reel.transform.localPosition.x = -20;
    GameObject& inner = reel.CreateChild("Inner");
    inner.AddComponent<Mask>();
    inner.transform.SetSize({20, 10});
    AddImage("Symbol", BLUE, {100, 100}, &inner);

    PixelBuffer pixels = Draw();
    EXPECT_TRUE(IsRed(pixels, 30, 32));  // reel inside the window
    EXPECT_TRUE(IsBlack(pixels, 30, 25));  // reel above the window is clipped
    EXPECT_TRUE(IsBlack(pixels, 30, 75));  // and below it
    EXPECT_EQ(pixels.At(30, 50), 0xFF0000FFu);  // the inner mask: its rect within the window
    EXPECT_TRUE(IsBlack(pixels, 45, 50));  // the symbol outside the inner mask

    // Disabling the component lifts its clip for the next draw, so the reel now reaches y = 10.
    // The inner mask is independent of its parent's and goes on clipping.
    window.GetComponent<Mask>()->SetEnabled(false);
    pixels = Draw();
    EXPECT_TRUE(IsRed(pixels, 30, 10));
    EXPECT_TRUE(IsBlack(pixels, 45, 50));  // the inner mask still clips

    // Contains takes canvas coordinates, not offsets from the mask's centre. The inner rect ends
    // at y = 55, so 56 is just outside.
    EXPECT_TRUE(inner.GetComponent<Mask>()->Contains({30, 50}));
    EXPECT_FALSE(inner.GetComponent<Mask>()->Contains({30, 56}));
}

// At equal depth the order of creation decides, so blue wins the centre first. Setting z to -1
// puts the later sibling behind the red one, which shows that depth outranks sibling order.
TEST_F(RenderFixture, LaterSiblingsAndGreaterDepthDrawOnTop) {
    AddImage("Under", RED, {60, 60});
    GameObject& over = AddImage("Over", BLUE, {20, 20});
    EXPECT_EQ(Draw().At(50, 50), 0xFF0000FFu);
    over.transform.localPosition.z = -1;
    EXPECT_TRUE(IsRed(Draw(), 50, 50));
}

// One variation of the covering image. The change runs after all three images exist and before the
// draw, so it may also reorder or reparent the cover.
struct CoverCase {
    const char* name;
    std::function<void(GameObject& cover)> change;
    bool hidesWhatIsUnder;
};

class Cover : public RenderFixture, public ::testing::WithParamInterface<CoverCase> {};

// Under a graphic that covers the whole canvas opaquely nothing is drawn, and
// the picture is the same as when everything is.
TEST_P(Cover, LeavesOutOnlyWhatItHidesWhole) {
    // Slightly transparent on purpose: it covers the canvas too, but must not count as an opaque
    // cover itself, or the clear would be left out in the cases that expect four calls.
    AddImage("Under", RED.WithAlpha(0.9f), CANVAS);
    GameObject& cover = AddImage("Cover", BLUE, CANVAS);
    AddImage("Over", RED, {10, 10});
    GetParam().change(cover);
    const PixelBuffer pixels = Draw();
    // The fixture is new for this case and has drawn once, so the count is that of a single frame.
    // A hiding cover saves both the clear and the image under it, leaving the cover and the small
    // image on top. Otherwise all four are issued.
    EXPECT_EQ(renderer->DrawCallCount(), GetParam().hidesWhatIsUnder ? 2u : 4u) << "the clear, the three";
    EXPECT_TRUE(IsRed(pixels, 50, 50)) << "what comes after is drawn";
    // This point lies outside the small red square, which spans 45..55, so a hiding cover must
    // show there in pure blue.
    EXPECT_EQ(pixels.At(25, 25), GetParam().hidesWhatIsUnder ? 0xFF0000FFu : pixels.At(25, 25));
}

INSTANTIATE_TEST_SUITE_P(
    Render, Cover,
    ::testing::Values(
        CoverCase{"FlatColour", [](GameObject&) {}, true},
        CoverCase{"OpaqueSprite",
                  [](GameObject& cover) { cover.GetComponent<Image>()->sprite = Sprite::SolidColor(4, 4, BLUE); },
                  true},
        CoverCase{"SeeThroughColour",
                  [](GameObject& cover) { cover.GetComponent<Image>()->color = BLUE.WithAlpha(0.5f); }, false},
        CoverCase{"SeeThroughSprite",
                  [](GameObject& cover) {
                      // The image's own colour stays opaque and only the sprite lets light
                      // through, so a test of the colour alone would wrongly take this for a
                      // cover.
                      cover.GetComponent<Image>()->sprite = Sprite::SolidColor(4, 4, BLUE.WithAlpha(0.9f));
                  },
                  false},
        CoverCase{"ShortOfAnEdge",
                  [](GameObject& cover) {
                      // One unit less is enough to leave part of the canvas open, so covering must
                      // be judged by the exact rect and not by nearly matching sizes.
                      cover.transform.SetSize({CANVAS.x, CANVAS.y - 1});
                  },
                  false},
        CoverCase{"Turned", [](GameObject& cover) { cover.transform.localRotation = 1; }, false},
        CoverCase{"InsideAMask",
                  [](GameObject& cover) {
                      // The new object starts as the last root, after the small red image. Index 1
                      // moves it to just behind the image underneath, and the cover then becomes
                      // its child, which keeps the drawing order of under, cover, over. Without
                      // that step the cover would be drawn last and hide the red centre. The mask
                      // object has no graphic, so it adds no draw call.
                      GameObject& mask = cover.GetScene().CreateObject("Mask");
                      mask.AddComponent<Mask>();
                      mask.transform.SetSize(CANVAS);
                      mask.SetSiblingIndex(1);
                      cover.SetParent(&mask);
                  },
                  false},
        CoverCase{"PartlyFilled",
                  [](GameObject& cover) {
                      // Type and amount go together: the amount is what leaves half of the rect
                      // open, and the filled type is what makes it count.
                      cover.GetComponent<Image>()->type = Image::Type::Filled;
                      cover.GetComponent<Image>()->fillAmount = 0.5f;
                  },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// The panel spans 30..70 both ways. The small image, 40..60, lies wholly inside and is skipped.
// The wide one spans x 20..80 and shows on both sides, so it must be drawn. The label's rect lies
// inside as well, yet its text is still drawn: leaving out by rect applies to images here, not to
// texts.
TEST_F(RenderFixture, AnImageInsideALaterOpaqueRectIsLeftOutButNotATextOrOneReachingOut) {
    AddImage("Inside", RED, {20, 20});
    AddImage("ReachingOut", RED, {60, 20});
    // The clear image on the label costs no draw call, so the label adds one call to the count,
    // for its text.
    GameObject& label = AddImage("Label", Color::Clear(), {20, 20});
    label.AddComponent<Text>("Hi", 12);
    AddImage("Panel", BLUE, {40, 40});
    const PixelBuffer pixels = Draw();
    EXPECT_EQ(renderer->DrawCallCount(), 4u) << "the clear, the wide one, the label's text, the panel";
    EXPECT_EQ(pixels.At(50, 50), 0xFF0000FFu);
    // Pixel 25 lies between the wide image's left edge at 20 and the panel's at 30, where leaving
    // the image out would show as black.
    EXPECT_TRUE(IsRed(pixels, 25, 50));
}

// The throwing graphic is created first, so the red image is reached only if the renderer catches
// the exception for that one graphic and goes on with the next.
TEST_F(RenderFixture, AGraphicThatThrowsWhileDrawingLeavesTheRestOfTheFrameDrawn) {
    struct Broken : Graphic {
        void Draw(Renderer&) override { throw std::runtime_error("cannot draw"); }
    };
    Scene().CreateObject("Broken").AddComponent<Broken>();
    AddImage("After", RED, {20, 20});
    PixelBuffer pixels;
    EXPECT_NO_THROW(pixels = Draw());
    EXPECT_TRUE(IsRed(pixels, 50, 50));
}

// Counts calls of Draw instead of looking at pixels. With drawsEveryFrame off, Render leaves the
// graphics alone, while a capture still has to draw, since it must return a picture.
TEST_F(RenderFixture, WithoutDrawingEveryFrameOnlyCapturesDraw) {
    struct Counted : Graphic {
        // Must be set before the first draw, which writes through it. The counter lives in the
        // test, so it can be read without looking up the component.
        int* draws = nullptr;
        void Draw(Renderer&) override { ++*draws; }
    };
    int draws = 0;
    Scene().CreateObject("Counted").AddComponent<Counted>().draws = &draws;
    renderer->Render(driver.GetEngine().Scenes());
    EXPECT_EQ(draws, 1);
    renderer->drawsEveryFrame = false;
    renderer->Render(driver.GetEngine().Scenes());
    EXPECT_EQ(draws, 1);
    Draw();
    EXPECT_EQ(draws, 2);
}

TEST_F(RenderFixture, ATextureUnusedForItsFramesGoesWhileItsSpriteLivesAndComesBackWhenDrawn) {
    // Holding the sprite here rules out the other reason for a texture to go, the death of its
    // sprite: what is dropped below is dropped for lack of use.
    const std::shared_ptr<Sprite> kept = Sprite::SolidColor(8, 8, RED);  // as the art cache keeps a picture
    GameObject& object = AddImage("Kept", Color::White(), {40, 40});
    object.GetComponent<Image>()->sprite = kept;
    renderer->Render(driver.GetEngine().Scenes());
    const std::size_t drawn = renderer->TextureCount();
    object.SetActive(false);  // the screen that showed it is left
    // The bound is inclusive, so one frame more than the limit is rendered without the object.
    // That takes the texture past its allowance, wherever the renderer places the limit.
    for (std::uint64_t frame = 0; frame <= Renderer::UNUSED_TEXTURE_FRAMES; ++frame) {
        renderer->Render(driver.GetEngine().Scenes());
    }
    EXPECT_LT(renderer->TextureCount(), drawn);
    object.SetActive(true);
    // Drawing again has to make the texture anew from the sprite, which still holds its pixels.
    EXPECT_TRUE(IsRed(Draw(), 50, 50));
}

// The other way for textures to go: a requested load frees those not in use at the next render,
// without the wait for unused frames.
TEST_F(RenderFixture, AskingForALoadDropsTheTexturesOfTheScreenLeftAndTheyComeBackWhenDrawn) {
    const std::shared_ptr<Sprite> kept = Sprite::SolidColor(8, 8, RED);
    GameObject& object = AddImage("Kept", Color::White(), {40, 40});
    object.GetComponent<Image>()->sprite = kept;
    SceneManager& scenes = driver.GetEngine().Scenes();
    renderer->Render(scenes);
    const std::size_t drawn = renderer->TextureCount();
    ASSERT_GT(drawn, 0u);
    object.SetActive(false);  // under the loading screen
    renderer->Render(scenes);
    // A single frame without use is not enough to drop the texture, so the fall in the count
    // further down comes from the load request.
    EXPECT_EQ(renderer->TextureCount(), drawn);
    // No scene of this name is registered here and no driver frames are run, so the load makes no
    // progress. The request alone is what the renderer reacts to, and the current scene stays in
    // place for the last check.
    scenes.LoadSceneAsync("Next");
    renderer->Render(scenes);
    EXPECT_LT(renderer->TextureCount(), drawn);
    object.SetActive(true);
    EXPECT_TRUE(IsRed(Draw(), 50, 50));
}

// A red ring ten pixels wide round a blue centre, drawn nine-sliced into a
// target half the canvas's size: the ring stays ten canvas units wide.
TEST(NineSlice, KeepsItsBordersInCanvasUnitsOnASmallerTarget) {
    TestDriver driver;
    driver.GetEngine().SetCanvasSize(CANVAS);
    // Half the size both ways: one target pixel stands for two canvas units, so a border of 10
    // units must be 5 pixels wide.
    const std::unique_ptr<Renderer> renderer = Renderer::CreateHeadless(CANVAS, CANVAS * 0.5f);
    ASSERT_TRUE(renderer);
    SurfaceHandle ring(SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(ring.get(), nullptr, 0xFFFF0000u);
    const SDL_Rect centre{10, 10, 10, 10};
    SDL_FillRect(ring.get(), &centre, 0xFF0000FFu);
    GameObject& object = driver.GetEngine().Scenes().ActiveScene().CreateObject("Panel");
    object.transform.SetAnchors({0.5f, 0.5f});
    object.transform.SetSize({80, 80});
    // The surface moves into the sprite, so both fills above have to be done first; the handle
    // holds nothing afterwards.
    Image& image = object.AddComponent<Image>(std::make_shared<Sprite>(std::move(ring), SliceBorder{10, 10, 10, 10}));
    image.type = Image::Type::Sliced;

    const PixelBuffer pixels = renderer->Capture(driver.GetEngine().Scenes());
    ASSERT_EQ(pixels.width, 50);
    // The panel spans target pixels 5..45; its ring 5..10 and 40..45.
    for (const auto& [x, y] : {std::pair{7, 25}, {42, 25}, {25, 7}, {25, 42}}) {
        EXPECT_EQ(pixels.At(x, y), 0xFFFF0000u) << x << "," << y;
    }
    // Points 13 and 37 tell the right scaling from the wrong one: a border of ten target pixels
    // would cover 5..15 and 35..45 and turn them red.
    for (const auto& [x, y] : {std::pair{13, 25}, {37, 25}, {25, 13}, {25, 25}}) {
        EXPECT_EQ(pixels.At(x, y), 0xFF0000FFu) << x << "," << y;
    }
}

// The bar covers x 10..90, y 45..55. A quarter turn swaps the two spans about the centre, so the
// red and black sample points swap as well.
TEST_F(RenderFixture, RotationTurnsTheRectAndAHorizontalSquashHidesIt) {
    GameObject& bar = AddImage("Bar", RED, {80, 10});
    PixelBuffer pixels = Draw();
    EXPECT_TRUE(IsRed(pixels, 15, 50));
    EXPECT_TRUE(IsBlack(pixels, 50, 15));

    bar.transform.localRotation = 90;
    pixels = Draw();
    EXPECT_TRUE(IsBlack(pixels, 15, 50));
    EXPECT_TRUE(IsRed(pixels, 50, 15));

    bar.transform.localRotation = 0;
    // Half the width about the centre gives x 30..70, so 35 is still red and 25 no longer is.
    bar.transform.localScale = {0.5f, 1};  // half way through a card turn
    pixels = Draw();
    EXPECT_TRUE(IsRed(pixels, 35, 50));
    EXPECT_TRUE(IsBlack(pixels, 25, 50));

    // A width of zero must draw nothing at all, not even a line one pixel wide at the centre.
    bar.transform.localScale = {0, 1};
    EXPECT_TRUE(IsBlack(Draw(), 50, 50));
}

TEST_F(RenderFixture, TheCanvasIsScaledAndLetterBoxedIntoATallerTarget) {
    // The narrower side sets the scale: 50 / 100 = 0.5. The canvas becomes 50 by 50 and is
    // centred, (100 - 50) / 2 = 25, so it fills y 25..75 with a bar of 25 pixels on either side.
    renderer = Renderer::CreateHeadless(CANVAS, {50, 100});
    // Blue tells the canvas background from the bars: the clear colour fills the canvas area,
    // while the bars stay black.
    renderer->clearColor = BLUE;
    AddImage("Centre", RED, {20, 20});
    const PixelBuffer pixels = Draw();
    ASSERT_EQ(pixels.width, 50);
    ASSERT_EQ(pixels.height, 100);
    EXPECT_TRUE(IsBlack(pixels, 25, 10));  // bar above the canvas
    EXPECT_EQ(pixels.At(5, 30), 0xFF0000FFu);  // canvas background
    EXPECT_TRUE(IsRed(pixels, 25, 50));  // the centre stays the centre
    EXPECT_TRUE(IsBlack(pixels, 25, 90));  // bar below
}

// A bar red on its left half and blue on its right, drawn resampled.
TEST_F(RenderFixture, AResampledPictureTurnsAsAnImageWouldAndASquashHidesIt) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    // Two pixels in a single row lie next to each other, so plain indexing works without the
    // surface's pitch. The pixels must be written before the surface moves into the sprite.
    static_cast<std::uint32_t*>(surface->pixels)[0] = 0xFFFF0000u;
    static_cast<std::uint32_t*>(surface->pixels)[1] = 0xFF0000FFu;
    GameObject& bar = Scene().CreateObject("Bar");
    bar.transform.SetAnchors({0.5f, 0.5f});
    bar.transform.SetSize({80, 10});
    bar.AddComponent<ResampledImage>().sprite = std::make_shared<Sprite>(std::move(surface));
    const auto blue = [](const PixelBuffer& pixels, int x, int y) { return pixels.At(x, y) == 0xFF0000FFu; };

    // The rect spans x 10..90 with the colours meeting at 50. The samples lie near the ends, well
    // away from the seam, where resampling may mix the two.
    PixelBuffer pixels = Draw();
    EXPECT_TRUE(IsRed(pixels, 15, 50));
    EXPECT_TRUE(blue(pixels, 85, 50));
    EXPECT_TRUE(IsBlack(pixels, 50, 15));
    EXPECT_TRUE(IsBlack(pixels, 5, 50)) << "nothing beyond the rect";

    bar.transform.localRotation = 90;  // clockwise: the left end goes up
    pixels = Draw();
    EXPECT_TRUE(IsRed(pixels, 50, 15));
    EXPECT_TRUE(blue(pixels, 50, 85));
    EXPECT_TRUE(IsBlack(pixels, 15, 50));
    EXPECT_TRUE(IsBlack(pixels, 40, 40)) << "the corners of the turned rect's box stay clear";

    // At 45 degrees (30, 30) lies about 28 units from the centre along the bar, within its half
    // length of 40. (70, 30) lies as far off across it, where the half height is just 5, so it
    // must be black.
    bar.transform.localRotation = 45;
    pixels = Draw();
    EXPECT_TRUE(IsRed(pixels, 30, 30));
    EXPECT_TRUE(blue(pixels, 70, 70));
    EXPECT_TRUE(IsBlack(pixels, 70, 30));

    bar.transform.localScale = {0, 1};
    EXPECT_TRUE(IsBlack(Draw(), 50, 50));
}

// HitTest takes points relative to the rect's centre. The image spans x -20..20, and its two-pixel
// sprite is stretched over it: the opaque pixel covers the left half, the faint one the right.
TEST_F(RenderFixture, AnAlphaThresholdHitsOnlyTheOpaquePixelsOfTheSprite) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    static_cast<std::uint32_t*>(surface->pixels)[0] = 0xFFFFFFFFu;
    // An alpha of 0x20 is 32 / 255, about 0.13: visible, but below the threshold of 0.5 set later.
    static_cast<std::uint32_t*>(surface->pixels)[1] = 0x20FFFFFFu;
    GameObject& object = AddImage("Half", Color::White(), {40, 20});
    Image& image = *object.GetComponent<Image>();
    image.sprite = std::make_shared<Sprite>(std::move(surface));

    EXPECT_TRUE(image.HitTest({10, 0}));  // no threshold: the whole rect
    image.alphaHitThreshold = 0.5f;
    EXPECT_TRUE(image.HitTest({-10, 0}));
    EXPECT_FALSE(image.HitTest({10, 0}));
    EXPECT_FALSE(image.HitTest({-30, 0}));  // outside the rect
}

// Three ways to the same colour: a textured image, a flat one and a turned one. All must react to
// the flash alike, although the drawing may differ inside.
TEST_F(RenderFixture, AFlashLightsTheGraphicsShapeTowardsItsColourWhateverItsTexture) {
    const Color purple = Color::Rgb(0x502080);
    GameObject& textured = AddImage("Textured", Color::White(), {20, 20});
    textured.transform.localPosition = {-20, 0};
    textured.GetComponent<Image>()->sprite = Sprite::SolidColor(8, 8, purple);
    GameObject& flat = AddImage("Flat", purple, {20, 20});
    flat.transform.localPosition = {20, 0};
    GameObject& turned = AddImage("Turned", purple, {20, 20});
    turned.transform.localPosition = {0, 30};
    turned.transform.localRotation = 30;
    for (GameObject* object : {&textured, &flat, &turned})
        object->GetComponent<Image>()->flash = Color::Rgb(0xFFC000).WithAlpha(0.5f);
    const PixelBuffer pixels = Draw();
    for (const auto& [x, y] : {std::pair{30, 50}, {70, 50}, {50, 80}}) {
        const Color drawn = pixels.ColorAt(x, y);
        // A flash of alpha 0.5 moves the colour half way to the flash colour, whose parts are 1,
        // about 0.75 and 0. For green that is (0.125 + 0.75) / 2, about 0.44. The tolerance takes
        // up the rounding to 8 bits.
        EXPECT_NEAR(drawn.r, (purple.r + 1) / 2, 0.02) << x << "," << y;
        EXPECT_NEAR(drawn.g, (purple.g + 0.75f) / 2, 0.02) << x << "," << y;
        EXPECT_NEAR(drawn.b, purple.b / 2, 0.02) << x << "," << y;
    }
    EXPECT_TRUE(IsBlack(pixels, 50, 20)) << "only the graphic's own shape is lit";
}

// Runs two renderers over one scene: one repaints changes only, the other draws whole frames as
// the reference. After each step the pictures must match exactly. The target of 50 by 80 scales
// the canvas by 0.5 and leaves bars of 15 pixels above and below, so changed areas must be mapped
// through scale and offset too.
TEST_F(RenderFixture, DrawingOnlyTheChangesShowsWhatDrawingTheWholeFrameWould) {
    renderer = Renderer::CreateHeadless(CANVAS, {50, 80});  // scaled, with bars
    renderer->drawsOnlyChanges = true;
    const std::unique_ptr<Renderer> reference = Renderer::CreateHeadless(CANVAS, {50, 80});  // draws whole frames
    renderer->clearColor = BLUE;
    GameObject& window = AddImage("Window", Color::Rgb(0x204020), {60, 40});
    window.AddComponent<Mask>();
    GameObject& reel = AddImage("Reel", RED, {20, 100}, &window);
    GameObject& turned = AddImage("Turned", Color::Rgb(0xFFFF00), {16, 16});
    turned.transform.localPosition = {30, 35};
    GameObject& far = AddImage("Far", Color::White(), {10, 10});
    far.transform.localPosition = {-30, -40};

    // The steps build on each other and their order matters, since each is compared against the
    // picture left by the one before. Between them they cover moving under a mask, turning, a
    // colour effect, leaving the canvas, a change beneath another graphic and a new background.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"first frame", [] {}},
        {"the reel moves inside its mask", [&] { reel.transform.localPosition.y = 12; }},
        {"a turn", [&] { turned.transform.localRotation = 30; }},
        {"a flash", [&] { turned.GetComponent<Image>()->flash = Color::White().WithAlpha(0.5f); }},
        {"off the canvas",
         [&] {
             // Nothing is drawn at the new place, so the old place has to be repainted, or the
             // square would stay behind.
             far.transform.localPosition = {-200, 0};
         }},
        {"a tint under another", [&] { window.GetComponent<Image>()->color = Color::Rgb(0x808080); }},
        {"the background", [&] { renderer->clearColor = Color::Rgb(0x400000); }},
        {"back after a screenshot of a passing change",
         [&] {
             reel.transform.localPosition.y = 40;
             // The capture sees a position that is undone before the next render. It must not
             // disturb what the renderer remembers as shown, or the reel would be left at 40
             // instead of 12.
             renderer->Capture(driver.GetEngine().Scenes());
             reel.transform.localPosition.y = 12;
         }},
    };
    for (const auto& [what, change] : steps) {
        change();
        renderer->Render(driver.GetEngine().Scenes());
        // Shown reads back the picture the renderer keeps, without drawing. Calling Capture here
        // would draw the scene and hide a mistake in the partial repaint.
        const PixelBuffer shown = renderer->Shown();
        // The clear colour belongs to the renderer, not to the scene, so it has to be carried over
        // for the step that changes it.
        reference->clearColor = renderer->clearColor;
        const PixelBuffer whole = reference->Capture(driver.GetEngine().Scenes());
        ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
        EXPECT_EQ(shown.pixels, whole.pixels) << what;
    }
    const std::uint64_t shownFrames = renderer->ShownFrameCount();
    renderer->Render(driver.GetEngine().Scenes());
    EXPECT_EQ(renderer->ShownFrameCount(), shownFrames) << "an unchanged frame is not drawn";
    // Together with the unchanged render above this makes REDRAW_FRAMES renders in a row without a
    // change. Exactly one of them may add to the count, the periodic full redraw.
    for (int frame = 1; frame < Renderer::REDRAW_FRAMES; ++frame) renderer->Render(driver.GetEngine().Scenes());
    EXPECT_EQ(renderer->ShownFrameCount(), shownFrames + 1) << "but the whole frame is, now and then";
}

TEST_F(RenderFixture, AScreenshotIsAPngOfWhatWasDrawn) {
    AddImage("Centre", RED, {20, 20});
    const std::filesystem::path folder = testsupport::ArtifactFolder();
    const std::string path = (folder / "render_test_screenshot.png").string();
    ASSERT_TRUE(renderer->Screenshot(driver.GetEngine().Scenes(), path));

    const SurfaceHandle loaded(IMG_Load(path.c_str()));
    ASSERT_NE(loaded, nullptr);
    // A PNG may load in another pixel layout, so it is converted before its pixels are read as
    // packed 32-bit values.
    const SurfaceHandle argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // The pitch is in bytes and may include padding, so a row starts at y * pitch / 4 values
    // rather than at y * width.
    const auto pixel = [&](int x, int y) { return static_cast<std::uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x]; };
    EXPECT_EQ(argb->w, 100);
    EXPECT_EQ(pixel(50, 50), 0xFFFF0000u);
    EXPECT_EQ(pixel(5, 5), 0xFF000000u);
    // The folder does not exist: the screenshot reports failure by its return value and does not
    // throw.
    EXPECT_FALSE(renderer->Screenshot(driver.GetEngine().Scenes(), (folder / "missing" / "x.png").string()));
}

TEST_F(RenderFixture, TheEngineDrawsEachFrameThroughItsRenderer) {
    AddImage("Centre", RED, {20, 20});
    // The engine takes the renderer over and the fixture's pointer is empty from here on, so Draw
    // must not be used in this test; the renderer is reached through the engine.
    driver.GetEngine().AttachRenderer(std::move(renderer));
    driver.RunFrames(3);
    EXPECT_EQ(driver.GetEngine().GetRenderer()->DrawCallCount(), 6u);  // background and image, three times
}
