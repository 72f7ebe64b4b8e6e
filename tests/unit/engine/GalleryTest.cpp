/*
 * Renders the gallery scene without a window and keeps the picture as a file that can be looked at
 * after the run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/art/Gallery.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestDriver.h"

using namespace engine;

namespace {

std::filesystem::path ArtifactFolder() {
    // Without the variable the artifacts go under the current folder.
    const char* binary = std::getenv("SLOTS_BINARY_DIR");
    const std::filesystem::path folder = std::filesystem::path(binary ? binary : ".") / "artifacts";
    std::filesystem::create_directories(folder);
    return folder;
}

// The gallery scene loaded and settled on the virtual clock.
class GalleryFixture : public ::testing::Test {
protected:
    GalleryFixture() {
        Gallery::Register(driver.GetEngine().Scenes());
        driver.GetEngine().Scenes().LoadSceneAsync(Gallery::SCENE_NAME);
        // The scene loads asynchronously, so it needs these frames before a picture shows it
        // complete.
        driver.RunFrames(Gallery::SETTLE_FRAMES);
    }
    SceneManager& Scenes() { return driver.GetEngine().Scenes(); }

    TestDriver driver;
};

}  // namespace

TEST_F(GalleryFixture, TheHeadlessScreenshotIsWrittenAsAnArtifact) {
    auto renderer = Renderer::CreateHeadless();
    ASSERT_TRUE(renderer);
    const auto path = ArtifactFolder() / "gallery.png";
    ASSERT_TRUE(renderer->Screenshot(Scenes(), path.string()));
    // Only the file size is checked, as a sign of real content. The pixels are not compared.
    EXPECT_GT(std::filesystem::file_size(path), 100000u);
}
