/*
 * Exercises the file helpers against a real file system, in a temporary folder made for each test.
 * The checks cover contents and also permission bits, what is left behind after a failure, and the
 * wording of the errors. The tests on the default data path change the environment of the process,
 * so a helper object restores it when each case ends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrivateFile.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::Mode;
using testsupport::ReadAll;
using testsupport::TempFolder;
using testsupport::WriteAll;

TEST(DataFolder, CreatesAPrivateFolderWithItsParents) {
    TempFolder temp;
    const auto folder = temp / "a/b/slots";
    std::string error;

    ASSERT_TRUE(engine::DataFolder::Create(folder, &error)) << error;

    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Mode(folder), 0700u);
}

TEST(DataFolder, LeavesAnExistingFolderAsItIsAndRefusesAFile) {
    TempFolder temp;
    // The mode is set explicitly afterwards, because the one a new directory gets depends on the
    // umask.
    std::filesystem::create_directory(temp / "shared");
    ::chmod((temp / "shared").c_str(), 0755);
    WriteAll(temp / "file", "x");
    std::string error;

    EXPECT_TRUE(engine::DataFolder::Create(temp / "shared"));
    EXPECT_EQ(Mode(temp / "shared"), 0755u);
    EXPECT_FALSE(engine::DataFolder::Create(temp / "file", &error));
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        // The old value is copied into a string before the change, since setenv may invalidate the
        // pointer that getenv returned. No value is stored if the variable was unset, and a null
        // new value unsets it.
        const char* old = std::getenv(name);
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        // Going backwards matters when a name was set twice: with "a" changed to "b" and then to
        // "c", the list holds "a", "b", and undoing from the end finishes on "a".
        for (auto saved = _saved.rbegin(); saved != _saved.rend(); ++saved) {
            saved->second ? ::setenv(saved->first.c_str(), saved->second->c_str(), 1)
                          : ::unsetenv(saved->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(DataFolder, DefaultFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    // Only an absolute XDG_DATA_HOME is used. A relative, empty or unset one falls back to
    // .local/share under the home folder.
    for (const Case& test : {Case{"/data", "/data/game"}, Case{"relative/ignored", "/home/ann/.local/share/game"},
                             Case{"", "/home/ann/.local/share/game"}, Case{nullptr, "/home/ann/.local/share/game"}}) {
        SCOPED_TRACE(test.xdg ? test.xdg : "unset");
        // Declared inside the loop, so the variables are restored before the next case begins.
        ScopedEnvironment environment;
        environment.Set("HOME", "/home/ann");
        environment.Set("XDG_DATA_HOME", test.xdg);
        EXPECT_EQ(engine::DataFolder::DefaultPath("game"), test.expected);
    }
}

TEST(AtomicFile, ReplacesTheWholeFileAsAPrivateOne) {
    TempFolder temp;
    const auto file = temp / "prefs.json";
    // The old text is longer than the new, so a write in place without truncation would leave its
    // tail behind.
    WriteAll(file, "old contents that are longer than the new");
    ::chmod(file.c_str(), 0644);

    ASSERT_TRUE(engine::AtomicFile::Write(file, std::string("new\0bytes", 9)));

    EXPECT_EQ(ReadAll(file), std::string("new\0bytes", 9));
    EXPECT_EQ(Mode(file), 0600u);
    // The single name shows that no temporary file stays beside the target.
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"prefs.json"});
}

TEST(AtomicFile, FailureLeavesTheTargetAndNoTemporaryFile) {
    TempFolder temp;
    const auto target = temp / "taken";
    // A folder with something in it cannot be replaced by a file, which makes the write fail while
    // its target exists.
    std::filesystem::create_directory(target);
    WriteAll(target / "inside", "kept");
    std::string error;

    EXPECT_FALSE(engine::AtomicFile::Write(target, "replacement", &error));

    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"taken"});
    EXPECT_EQ(ReadAll(target / "inside"), "kept");
    // The parent folder must already exist; Write does not create it.
    EXPECT_FALSE(engine::AtomicFile::Write(temp / "missing-folder/file", "x"));
}

TEST(PrivateFile, AppendCreatesAPrivateFileAndEmptyKeepsIt) {
    TempFolder temp;
    const auto file = temp / "log";

    ASSERT_TRUE(engine::PrivateFile::Append(file, "one\n"));
    ASSERT_TRUE(engine::PrivateFile::Append(file, "two\n"));
    EXPECT_EQ(engine::PrivateFile::Read(file), "one\ntwo\n");
    EXPECT_EQ(Mode(file), 0600u);

    // Emptying keeps the file, so reading gives an empty string, whereas a missing file gives no
    // value at all.
    ASSERT_TRUE(engine::PrivateFile::Empty(file));
    EXPECT_EQ(engine::PrivateFile::Read(file), "");
    EXPECT_EQ(engine::PrivateFile::Read(temp / "missing"), std::nullopt);
}

TEST(PrivateFile, ReadsOnlyRegularFilesUpToTheirCap) {
    TempFolder temp;
    // Opening a fifo for reading normally blocks until a writer appears, so a reader that did not
    // guard against it would hang the test.
    ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
    // The device behind this link never runs out of bytes, so reading to the end would never
    // finish.
    std::filesystem::create_symlink("/dev/zero", temp / "zeros");
    std::filesystem::create_directory(temp / "folder");
    WriteAll(temp / "big", std::string(2000, 'x'));
    // Exactly as large as the cap of 1000 used below, which is still accepted.
    WriteAll(temp / "small", std::string(1000, 'x'));
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& refused : {Case{"fifo", "not a regular file"}, Case{"zeros", "not a regular file"},
                                Case{"folder", "not a regular file"}, Case{"big", "larger than 1000 bytes"}}) {
        std::string error;
        EXPECT_EQ(engine::PrivateFile::Read(temp / refused.name, &error, 1000), std::nullopt) << refused.name;
        EXPECT_NE(error.find(refused.reason), std::string::npos) << error;
    }
    EXPECT_EQ(engine::PrivateFile::Read(temp / "small", nullptr, 1000)->size(), 1000u);
}

}  // namespace
