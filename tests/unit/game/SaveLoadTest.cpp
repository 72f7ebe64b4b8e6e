/*
 * Saves records to a file, loads them back, and checks what happens to both the variable and the
 * file when loading fails. The record types here write and read their own fields through the
 * engine's binary writer and reader, while SaveLoad handles the file around them. A failed load
 * must return false, leave the target variable as it was, and remove a file that exists but cannot
 * be used.
 */
#include "game/foundation/SaveLoad.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempFolder.h"

namespace {

using testsupport::TempFolder;

struct Token {
    std::string id;
    std::string valid;

    void Serialize(engine::BinaryWriter& out) const {
        out.WriteText(id);
        out.WriteText(valid);
    }
    // Reads in the order Serialize writes; the fields are not labelled, so swapping two of them on
    // one side would mix up the values.
    void Deserialize(engine::BinaryReader& in) {
        in.ReadText(id);
        in.ReadText(valid);
    }
    bool operator==(const Token&) const = default;
};

struct Holder {
    static constexpr std::string_view RECORD_TYPE = "Holder";
    static constexpr std::uint32_t RECORD_VERSION = 1;
    Token work;
    Token refresh;
    std::string address;
    std::int64_t issued = 0;

    void Serialize(engine::BinaryWriter& out) const {
        work.Serialize(out);
        refresh.Serialize(out);
        out.WriteText(address);
        out.WriteInt64(issued);
    }
    void Deserialize(engine::BinaryReader& in) {
        work.Deserialize(in);
        refresh.Deserialize(in);
        in.ReadText(address);
        in.ReadInt64(issued);
    }
    bool operator==(const Holder&) const = default;
};

// Same fields, other record: must not be taken for a Holder.
struct OtherRecord : Holder {
    // Hides the inherited name while the version and both serialising methods stay Holder's, so
    // the type name is what sets this record apart.
    static constexpr std::string_view RECORD_TYPE = "Other";
};

// A later layout of Holder with one field less.
struct ShortHolder {
    // Type name and version equal Holder's, so neither can tell the two apart. A Holder read from
    // this data finds one text where it needs two tokens, an address and a number.
    static constexpr std::string_view RECORD_TYPE = "Holder";
    static constexpr std::uint32_t RECORD_VERSION = 1;
    std::string address;
    void Serialize(engine::BinaryWriter& out) const { out.WriteText(address); }
    void Deserialize(engine::BinaryReader& in) { in.ReadText(address); }
};

const Holder SAMPLE{{"work", "2030-01-01T00:00:00"}, {"refresh", "2031-01-01T00:00:00"}, "http://127.0.0.1:1/api", -42};
// Differs from SAMPLE in every field, so a field the loader skipped shows up in a comparison, and
// so does one it changed before failing.
const Holder UNTOUCHED{{"keep", ""}, {}, "as before", 7};

class SaveLoadTest : public testing::Test {
protected:
    TempFolder temp;
    std::filesystem::path file = temp / "tokenHolder.dat";
};

TEST_F(SaveLoadTest, ReadsBackEveryFieldIntoAPrivateFile) {
    ASSERT_TRUE(SaveLoad::SaveClass(SAMPLE, file));
    Holder loaded = UNTOUCHED;
    ASSERT_TRUE(SaveLoad::LoadClass(loaded, file));
    EXPECT_EQ(loaded, SAMPLE);
    // Read and write for the owner, nothing for group or others.
    EXPECT_EQ(testsupport::Mode(file), 0600u);
}

TEST_F(SaveLoadTest, MissingFileLeavesTheVariableAlone) {
    Holder loaded = UNTOUCHED;
    EXPECT_FALSE(SaveLoad::LoadClass(loaded, file));
    EXPECT_EQ(loaded, UNTOUCHED);
}

TEST_F(SaveLoadTest, UnreadableFilesReadAsAbsentAndAreRemoved) {
    ASSERT_TRUE(SaveLoad::SaveClass(SAMPLE, file));
    const std::string good = testsupport::ReadAll(file);
    std::string flipped = good;
    // Changes one bit of the middle byte and keeps the length, so the size of the file gives no
    // hint of the damage.
    flipped[flipped.size() / 2] ^= 0x01;
    OtherRecord other;
    // Assigns through the base reference because SAMPLE is a Holder, not an OtherRecord; this
    // fills the shared fields.
    static_cast<Holder&>(other) = SAMPLE;
    ASSERT_TRUE(SaveLoad::SaveClass(other, temp / "other"));
    ASSERT_TRUE(SaveLoad::SaveClass(ShortHolder{"x"}, temp / "short"));

    struct Case {
        const char* name;
        std::string contents;
    };
    for (const Case& test : {Case{"empty", ""}, Case{"truncated", good.substr(0, good.size() - 1)},
                             Case{"flipped bit", flipped}, Case{"foreign", "\x89PNG\r\n\x1a\n not a record"},
                             Case{"other record type", testsupport::ReadAll(temp / "other")},
                             Case{"fields missing", testsupport::ReadAll(temp / "short")}}) {
        SCOPED_TRACE(test.name);
        // The file has to be written anew in each round, since the failed load of the round before
        // removed it.
        testsupport::WriteAll(file, test.contents);
        Holder loaded = UNTOUCHED;
        EXPECT_FALSE(SaveLoad::LoadClass(loaded, file));
        // Guards against half a load: a truncated file still holds readable leading fields, and
        // none of them may reach the variable.
        EXPECT_EQ(loaded, UNTOUCHED);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(SaveLoadTest, DeleteFileTellsWhetherThereWasOne) {
    ASSERT_TRUE(SaveLoad::SaveClass(SAMPLE, file));
    EXPECT_TRUE(SaveLoad::DeleteFile(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(SaveLoad::DeleteFile(file));
}

}  // namespace
