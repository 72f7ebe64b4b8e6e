/*
 * Checks that Preferences keep typed values in a JSON file and cope with a file that is missing,
 * damaged or not a regular file. Setters change the values in memory and Save writes them, so
 * tests read back through a second object on the same path. Each test works in its own TempFolder.
 * The last one covers the shared instance, which the engine saves itself at the end of a frame.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/storage/DataFolder.h"
#include "engine/testing/TestDriver.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Preferences;
using testsupport::TempFolder;

TEST(Preferences, KeepValuesAcrossSaveAndLoad) {
    TempFolder temp;
    const auto file = temp / "prefs.json";
    {
        Preferences prefs(file);
        prefs.SetInt("_acceptedTerms", 1);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetFloat("whole", 2.0f);
        prefs.SetString("CurrentSlot", "VIKINGS \"2\"");
        prefs.SetString("dropped", "x");
        prefs.DeleteKey("dropped");
        ASSERT_TRUE(prefs.Save());
    }

    const Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("_acceptedTerms"), 1);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);  // still a float, not an int
    EXPECT_EQ(prefs.GetString("CurrentSlot"), "VIKINGS \"2\"");
    EXPECT_FALSE(prefs.HasKey("dropped"));
    // Readable and writable by the owner alone.
    EXPECT_EQ(testsupport::Mode(file), 0600u);
}

TEST(Preferences, GetGivesTheDefaultForAMissingKeyOrAnotherType) {
    TempFolder temp;
    Preferences prefs(temp / "prefs.json");
    prefs.SetString("text", "5");

    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    // The text "5" is not converted to a number; a key of another type counts as missing for the
    // getter, though HasKey still sees it.
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
    EXPECT_TRUE(prefs.HasKey("text"));
}

TEST(Preferences, SaveWritesOnlyWhenSomethingChanged) {
    TempFolder temp;
    Preferences prefs(temp / "prefs.json");
    ASSERT_TRUE(prefs.Save());
    // With nothing set, Save succeeds without creating a file.
    EXPECT_TRUE(temp.Names().empty());

    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    // Setting the value a key already has is not a change, so no new write is due.
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.HasUnsavedChanges());
}

TEST(Preferences, DamagedFileReadsAsEmptyAndIsReplacedOnSave) {
    // The last case is valid JSON, but 99999999999 does not fit a 32-bit int, so the key is absent
    // after loading.
    for (const char* damaged : {"", "not json", "{\"a\": 1", "[1, 2]", "\"text\"", "{\"big\": 99999999999}"}) {
        SCOPED_TRACE(damaged);
        TempFolder temp;
        const auto file = temp / "prefs.json";
        testsupport::WriteAll(file, damaged);

        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("big"));
        prefs.SetInt("a", 2);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(file).GetInt("a"), 2);
    }
}

// Opening a fifo for reading normally blocks until a writer comes, and /dev/zero never ends, so
// getting through the loop at all is part of the check.
TEST(Preferences, AFileThatIsNotARegularOneReadsAsEmptyAtOnce) {
    TempFolder temp;
    const auto fifo = temp / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", temp / "zeros.json");
    for (const auto& file : {fifo, temp / "zeros.json"}) {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasUnsavedChanges()) << file;
        EXPECT_EQ(prefs.GetInt("a", 7), 7) << file;
    }
}

}  // namespace

TEST(Preferences, TheEngineSavesTheSharedOnesAtTheEndOfAFrameThatChangedThem) {
    TempFolder temp;
    // Has to come before Shared() is used, so that its file lies in the temporary folder.
    ASSERT_TRUE(engine::DataFolder::Use(temp.Path()));
    engine::TestDriver driver;
    Preferences::Shared().SetInt("_acceptedTerms", 1);
    EXPECT_FALSE(std::filesystem::exists(Preferences::Shared().File()));
    driver.RunFrames(1);
    // A new object reads the file itself, so this proves the value reached the disk and not just
    // the shared instance.
    EXPECT_EQ(Preferences(Preferences::Shared().File()).GetInt("_acceptedTerms"), 1);
    EXPECT_FALSE(Preferences::Shared().HasUnsavedChanges());
}
