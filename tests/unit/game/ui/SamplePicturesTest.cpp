/*
 * Checks that the sample pictures land in the data folder, can be listed and decoded, and are not
 * drawn again on a second call.
 */
#include "game/scenes/SamplePictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/storage/DataFolder.h"
#include "platform/gallery/LocalGallery.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(SamplePictures, AreWrittenOnceIntoTheDataFolderAsPicturesThatDecode) {
    const std::filesystem::path folder = SamplePictures::EnsureInDataFolder();
    EXPECT_EQ(folder, engine::DataFolder::File(SamplePictures::FOLDER));
    const auto pictures = platform::LocalGallery::Pictures(folder, "image/*");
    ASSERT_EQ(pictures.size(), 6u);
    EXPECT_EQ(platform::LocalGallery::Pictures(folder, "image/jpeg").size(), 1u) << "a JPEG among them";
    for (const auto& picture : pictures) {
        std::string error;
        const auto sprite = engine::ImageCodec::Decode(testsupport::ReadAll(picture), error);
        // Asserted rather than expected, because the next line reads the decoded sprite.
        ASSERT_TRUE(sprite) << picture << ": " << error;
        EXPECT_EQ(sprite->Width(), SamplePictures::SIDE);
    }

    // A player's own picture there is kept, and nothing is drawn again.
    std::filesystem::remove(pictures.front());
    testsupport::WriteAll(folder / "mine.png", testsupport::ReadAll(pictures.back()));
    SamplePictures::EnsureInDataFolder();
    // One picture was removed and one added, so 6 - 1 + 1 = 6. Had the second call drawn the
    // removed one again, there would be 7.
    EXPECT_EQ(platform::LocalGallery::Pictures(folder, "image/*").size(), 6u);
}

}  // namespace
