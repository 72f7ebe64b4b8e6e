/*
 * Draws the gallery scene and checks the pictures. One test compares the headless picture with a
 * stored reference, one compares the headless picture with the windowed one, and one keeps a
 * window running for sixty frames and then closes it. The scene is loaded and advanced on the
 * driver's clock, so each capture shows the same moment. Tests that open a window are skipped
 * where no virtual display can be started.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "game/scenes/Gallery.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TestFolders.h"
#include "tests/support/VirtualDisplay.h"

using engine::GameObject;
using engine::PixelBuffer;
using engine::Renderer;
using engine::SceneManager;
using engine::TestDriver;

namespace {

// The gallery scene loaded and settled on the virtual clock.
class GalleryFixture : public ::testing::Test {
protected:
    GalleryFixture() {
        Gallery::Register(driver.GetEngine().Scenes());
        driver.GetEngine().Scenes().LoadSceneAsync(Gallery::SCENE_NAME);
        // The load finishes during these frames too, so a capture taken without them could show an
        // unfinished scene.
        driver.RunFrames(Gallery::SETTLE_FRAMES);
    }
    SceneManager& Scenes() { return driver.GetEngine().Scenes(); }

    TestDriver driver;
};

}  // namespace

TEST_F(GalleryFixture, TheHeadlessPictureMatchesItsReference) {
    auto renderer = Renderer::CreateHeadless();
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(testsupport::ReferenceImage::Matches(renderer->Capture(Scenes()), "gallery"));
}

namespace {

struct Difference {
    double meanChannel = 0;  // mean absolute difference per channel, 0..255
    double shareOver32 = 0;  // share of pixels with a channel off by more than 32
};

// Needs two non-empty pictures of equal size: it walks the pixels of the first and uses the same
// index in the second. Callers compare width and height beforehand.
Difference Compare(const PixelBuffer& a, const PixelBuffer& b) {
    Difference result;
    std::uint64_t total = 0, large = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        int worst = 0;
        // Covers the three low bytes of a pixel; the top byte is left out, so a difference there
        // goes unseen.
        for (int shift : {0, 8, 16}) {
            const int d = std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                                   static_cast<int>((b.pixels[i] >> shift) & 0xFF));
            total += static_cast<std::uint64_t>(d);
            // A pixel counts once by its worst channel, however many of its channels are off.
            worst = std::max(worst, d);
        }
        if (worst > 32) ++large;
    }
    // With two pixels, one of them off by 30 in a single channel, the mean is 30 / 6 = 5 and the
    // share over 32 is 0.
    result.meanChannel = static_cast<double>(total) / (3.0 * static_cast<double>(a.pixels.size()));
    result.shareOver32 = static_cast<double>(large) / static_cast<double>(a.pixels.size());
    return result;
}

}  // namespace

TEST_F(GalleryFixture, TheWindowDrawsTheSameGalleryAsTheHeadlessTarget) {
    // Declared before the window so that it is destroyed after it; the window needs its display
    // until it closes.
    auto display = VirtualDisplay::Start();
    if (!display) GTEST_SKIP() << "Xvfb is not available";
    auto headless = Renderer::CreateHeadless();
    // SDL's software renderer on the window: Xvfb has no GPU, and the GL
    // driver it would load crashes the leak checker of the asan build.
    auto window = Renderer::CreateWindowed({"Gallery", 1080, 1920, true, false});
    ASSERT_TRUE(headless);
    ASSERT_TRUE(window);
    const PixelBuffer reference = headless->Capture(Scenes());
    // No frame runs between the two captures, so differences come from the renderers and not from
    // movement in the scene.
    const PixelBuffer windowed = window->Capture(Scenes());
    ASSERT_EQ(windowed.width, reference.width);
    ASSERT_EQ(windowed.height, reference.height);
    // Saved before the comparison, so the picture is there to look at when the limits below fail.
    Renderer::SavePng(windowed, (testsupport::ArtifactFolder() / "gallery_windowed.png").string());

    const Difference difference = Compare(reference, windowed);
    RecordProperty("meanChannelDifference", std::to_string(difference.meanChannel));
    // The two limits catch different faults: a slight shift in colour over the whole picture
    // raises the mean, while a small misplaced object shows in the share of strongly wrong pixels.
    EXPECT_LT(difference.meanChannel, 2.0);
    EXPECT_LT(difference.shareOver32, 0.01);
}

TEST(Window, OpensDrawsSixtyFramesAndCloses) {
    auto display = VirtualDisplay::Start();
    if (!display) GTEST_SKIP() << "Xvfb is not available";
    TestDriver driver;
    Gallery::Register(driver.GetEngine().Scenes(), {true});
    driver.GetEngine().Scenes().LoadSceneAsync(Gallery::SCENE_NAME);
    auto window = Renderer::CreateWindowed({"Window test", 540, 960, true, false});
    ASSERT_TRUE(window);
    // The engine owns the window from here and the local pointer is empty, so the renderer is
    // fetched back from the engine below.
    driver.GetEngine().AttachRenderer(std::move(window));
    driver.RunFrames(60);
    Renderer& renderer = *driver.GetEngine().GetRenderer();
    // Asks for more than 5800 draw calls, about 100 a frame with two frames to spare.
    EXPECT_GT(renderer.DrawCallCount(), 58u * 100u);  // the gallery's frames, not just clears
    const PixelBuffer last = renderer.Capture();
    EXPECT_EQ(last.width, 540);
    EXPECT_EQ(last.height, 960);
    // The renderer reference above dangles after this, so every check on it has to come first.
    driver.GetEngine().AttachRenderer(nullptr);  // closes the window
}
