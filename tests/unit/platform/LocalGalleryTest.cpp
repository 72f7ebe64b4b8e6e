/*
 * Runs the gallery over a temporary folder, with the test itself in the place of the picture
 * chooser. PickImage calls the presenting callback, which stores the title, the offers and a
 * function for the answer; the test then calls that function and looks at what the pick callback
 * collected. The folder must be filled before the pick, because the offers are made from the files
 * found there. Listing the pictures is also tested directly, without a chooser.
 */
#include "platform/gallery/LocalGallery.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::GalleryPermission;
using platform::LocalGallery;

// Encodes a real picture, so that a thumbnail can be decoded from it; the listing tests manage
// with files holding just "x".
std::string Png(int width, int height) {
    return *engine::ImageCodec::EncodePng(*engine::Sprite::SolidColor(width, height, {1, 1, 1, 1}));
}

std::vector<std::string> Names(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file.filename().string());
    return names;
}

// A gallery over a folder of the test's own whose chooser the test answers.
class Gallery : public ::testing::Test {
protected:
    // Both callbacks capture this, and the second writes to members declared after gallery. That
    // works because it runs during a later PickImage, when the whole fixture has been constructed.
    // The 64 is the thumbnail size checked below.
    Gallery()
        : gallery({[this] { return folder.Path(); }, false, 64},
                  [this](const std::string& title, const std::vector<LocalGallery::Offer>& shown,
                         LocalGallery::Chosen chosen) {
                      presentedTitle = title;
                      offers = shown;
                      answer = std::move(chosen);
                  }) {}

    // Appends the outcome to picked, so several picks in one test can be compared as a list, with
    // an empty optional for a cancel.
    GalleryPermission Pick() {
        return gallery.PickImage("Pick one", "image/*",
                                 [this](const std::optional<std::string>& path) { picked.push_back(path); });
    }

    testsupport::TempFolder folder;
    LocalGallery gallery;
    std::string presentedTitle;
    std::vector<LocalGallery::Offer> offers;
    LocalGallery::Chosen answer;
    std::vector<std::optional<std::string>> picked;
};

TEST_F(Gallery, OffersThePicturesOfTheFolderByNameOfTheTypeAsked) {
    for (const char* name : {"b.JPG", "a.png", "c.jpeg", "notes.txt", "d.gif"})
        testsupport::WriteAll(folder / name, "x");
    // A folder with a picture's extension must not be offered as a picture.
    std::filesystem::create_directories(folder / "e.png");
    struct Case {
        const char* type;
        std::vector<std::string> names;
    };
    for (const Case& expected : {Case{"image/*", {"a.png", "b.JPG", "c.jpeg"}}, Case{"image/png", {"a.png"}},
                                 Case{"image/jpeg", {"b.JPG", "c.jpeg"}}, Case{"text/plain", {}}}) {
        EXPECT_EQ(Names(LocalGallery::Pictures(folder.Path(), expected.type)), expected.names) << expected.type;
    }
    // A folder that does not exist yields an empty list, not an exception.
    EXPECT_TRUE(LocalGallery::Pictures(folder / "missing", "image/*").empty());
}

TEST_F(Gallery, ABigFolderOffersItsFirstPicturesOnly) {
    // Counting from 100 keeps the numbers at three digits, so the order by name equals the order
    // by number and p100.png comes first.
    for (int i = 0; i < 20; ++i) testsupport::WriteAll(folder / ("p" + std::to_string(100 + i) + ".png"), "x");
    const auto pictures = LocalGallery::Pictures(folder.Path(), "image/*");
    ASSERT_EQ(pictures.size(), LocalGallery::MAX_OFFERED);
    EXPECT_EQ(pictures.front().filename(), "p100.png");
}

TEST_F(Gallery, TheChosenPictureIsHandedBackByItsPathAndACancelByNone) {
    testsupport::WriteAll(folder / "big.png", Png(300, 150));
    testsupport::WriteAll(folder / "broken.png", "not a picture");
    EXPECT_EQ(Pick(), GalleryPermission::Granted);
    EXPECT_EQ(presentedTitle, "Pick one");
    // Offers are in name order, so index 0 is big.png and index 1 is broken.png.
    ASSERT_EQ(offers.size(), 2u);
    ASSERT_NE(offers[0].thumbnail, nullptr);
    // The picture is 300 by 150, so its longer side is the one brought down to 64.
    EXPECT_EQ(offers[0].thumbnail->Width(), 64) << "thumbnails are small";
    EXPECT_EQ(offers[1].thumbnail, nullptr) << "shown as unreadable, still offered";
    EXPECT_TRUE(picked.empty()) << "nothing until the player chooses";
    answer(0);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], (folder / "big.png").string());

    Pick();
    answer(std::nullopt);
    Pick();
    // Just two offers exist, so index 7 is out of range and has to end like a cancel, with no
    // path.
    answer(7);
    EXPECT_EQ(picked,
              (std::vector<std::optional<std::string>>{(folder / "big.png").string(), std::nullopt, std::nullopt}));
}

TEST_F(Gallery, ADeniedGalleryShowsNothingAndCountsTheSettingsPage) {
    // The second option set to true denies access. This chooser would fill answer if it were
    // presented, so an answer that is still empty below shows that it was not called.
    LocalGallery denied({[this] { return folder.Path(); }, true}, [this](auto&&...) { answer = [](auto) {}; });
    EXPECT_EQ(denied.PickImage("t", "image/*", [this](const auto& path) { picked.push_back(path); }),
              GalleryPermission::Denied);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(picked.empty());
    ASSERT_TRUE(denied.CanOpenSettings());
    denied.OpenSettings();
    EXPECT_EQ(denied.SettingsOpened(), 1);
}

}  // namespace
