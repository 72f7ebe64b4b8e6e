/*
 * Checks where FindRoot looks for the client's files, starting from the program's own path. The
 * tests lay out folders and an empty program file in a temporary folder and compare the root found
 * with the expected one. When nothing around the program fits, the result is the source tree the
 * build came from, so a failed lookup shows as that other folder and not as an empty result.
 */
#include "game/app/ClientPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

// A folder the client ships with: assets/models and config/settings.json.
void MakeRoot(const std::filesystem::path& root) {
    std::filesystem::create_directories(ClientPaths::Models(root));
    std::filesystem::create_directories(root / "config");
    testsupport::WriteAll(ClientPaths::ClientSettings(root), "{}");
}

// A stand-in for the program at `path`.
std::filesystem::path MakeProgram(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    testsupport::WriteAll(path, "");
    return path;
}

// Run from a folder where nothing is found, so that only the program's place counts.
class ClientPathsFrom : public ::testing::Test {
protected:
    void SetUp() override {
        _previous = std::filesystem::current_path();
        // The working directory belongs to the whole process, so the old one is kept and restored;
        // this also leaves the temporary folder before the fixture ends.
        std::filesystem::current_path(folder.Path());
    }
    void TearDown() override { std::filesystem::current_path(_previous); }

    testsupport::TempFolder folder;

private:
    std::filesystem::path _previous;
};

TEST_F(ClientPathsFrom, AnInstalledProgramFindsShareSlotsBesideItsBinFolder) {
    const std::filesystem::path prefix = folder / "prefix";
    MakeRoot(prefix / "share" / "slots");
    // The expected path is made canonical because the result is too, and a temporary folder may be
    // reached through symbolic links.
    EXPECT_EQ(ClientPaths::FindRoot(MakeProgram(prefix / "bin" / "slots")),
              std::filesystem::canonical(prefix / "share" / "slots"));
}

TEST_F(ClientPathsFrom, ABuildInsideTheTreeFindsTheTreeAboveIt) {
    const std::filesystem::path tree = folder / "tree";
    MakeRoot(tree);
    EXPECT_EQ(ClientPaths::FindRoot(MakeProgram(tree / "build" / "release" / "game" / "slots")),
              std::filesystem::canonical(tree));
}

TEST_F(ClientPathsFrom, ABuildElsewhereFindsTheTreeItWasBuiltFrom) {
    const auto root = ClientPaths::FindRoot(MakeProgram(folder / "out" / "game" / "slots"));
    ASSERT_TRUE(root);
    EXPECT_TRUE(ClientPaths::IsRoot(*root));
    EXPECT_FALSE(root->string().starts_with(folder.Path().string())) << *root;
}

TEST_F(ClientPathsFrom, ALayoutWithoutItsSettingsIsNoRoot) {
    const std::filesystem::path prefix = folder / "prefix";
    // Only the models are there, not config/settings.json, so the folder has to be passed over.
    std::filesystem::create_directories(ClientPaths::Models(prefix / "share" / "slots"));
    const auto root = ClientPaths::FindRoot(MakeProgram(prefix / "bin" / "slots"));
    ASSERT_TRUE(root);  // the source tree's
    EXPECT_NE(*root, std::filesystem::canonical(prefix / "share" / "slots"));
}

}  // namespace
