/*
 * Checks the storage code from the bottom up: the checksum against fixed values, then binary
 * fields, then whole records. Fields carry no names, so a reader must ask for them in the order
 * they were written. A record is encoded with a name and a version, and decoding yields the
 * payload only when both match and the bytes are intact; otherwise the result has no value and an
 * optional string receives the reason.
 */
#include "engine/storage/RecordFile.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/BinaryReader.h"
#include "engine/storage/BinaryWriter.h"
#include "engine/storage/Crc32.h"

namespace {

using engine::RecordFile;

TEST(Crc32, MatchesTheStandardCheckValue) {
    EXPECT_EQ(engine::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(engine::Crc32(""), 0u);
}

TEST(BinaryFields, ReadBackWhatWasWritten) {
    engine::BinaryWriter writer;
    writer.WriteBool(true);
    writer.WriteInt32(-5);
    writer.WriteUInt32(4000000000u);
    // This is -(2^53 + 1), which a double cannot hold exactly, so a detour through floating point
    // would change it.
    writer.WriteInt64(-9007199254740993);
    writer.WriteDouble(0.1);
    // The explicit length keeps the zero byte and the "b" after it; a plain literal would stop at
    // "a".
    writer.WriteText(std::string("a\0b", 3));

    engine::BinaryReader reader(writer.Bytes());
    bool flag = false;
    std::int32_t small = 0;
    std::uint32_t unsignedValue = 0;
    std::int64_t large = 0;
    double real = 0;
    std::string text;
    ASSERT_TRUE(reader.ReadBool(flag) && reader.ReadInt32(small) && reader.ReadUInt32(unsignedValue) &&
                reader.ReadInt64(large) && reader.ReadDouble(real) && reader.ReadText(text));
    EXPECT_TRUE(flag);
    EXPECT_EQ(small, -5);
    EXPECT_EQ(unsignedValue, 4000000000u);
    EXPECT_EQ(large, -9007199254740993);
    EXPECT_EQ(real, 0.1);
    EXPECT_EQ(text, std::string("a\0b", 3));
    EXPECT_TRUE(reader.AtEnd());
}

TEST(BinaryFields, TextLongerThanTheRestFailsForGood) {
    engine::BinaryWriter writer;
    writer.WriteUInt32(0xFFFFFFF0u);  // a length that the bytes cannot hold
    writer.WriteRaw("abc");
    engine::BinaryReader reader(writer.Bytes());
    std::string text = "unchanged";
    std::int32_t after = 7;

    EXPECT_FALSE(reader.ReadText(text));
    // One failed read spoils the reader: later reads fail too, and outputs keep the values they
    // had.
    EXPECT_FALSE(reader.ReadInt32(after));
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(after, 7);
    EXPECT_FALSE(reader.Ok());
}

TEST(RecordFile, DecodesWhatItEncoded) {
    const std::string bytes = RecordFile::Encode("TokenHolder", 2, std::string("pay\0load", 8));
    EXPECT_EQ(RecordFile::Decode(bytes, "TokenHolder", 2), std::string("pay\0load", 8));
    EXPECT_EQ(RecordFile::Decode(RecordFile::Encode("Empty", 1, ""), "Empty", 1), "");
}

TEST(RecordFile, RefusesEveryDamagedOrShortenedCopy) {
    const std::string bytes = RecordFile::Encode("TokenHolder", 1, "{\"id\":\"abc\"}");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        // Flipping one bit changes the byte whatever it was; in a letter it only swaps the case,
        // so "T" becomes "t".
        damaged[i] = static_cast<char>(damaged[i] ^ 0x20);
        EXPECT_FALSE(RecordFile::Decode(damaged, "TokenHolder", 1)) << "byte " << i;
        // The cuts run from no bytes at all to one byte short of the whole.
        EXPECT_FALSE(RecordFile::Decode(bytes.substr(0, i), "TokenHolder", 1)) << "cut at " << i;
    }
    EXPECT_FALSE(RecordFile::Decode(bytes + "x", "TokenHolder", 1));
}

TEST(RecordFile, RefusesAnotherRecordOrVersionAndSaysWhy) {
    const std::string bytes = RecordFile::Encode("Other", 1, "data");
    std::string reason;

    EXPECT_FALSE(RecordFile::Decode(bytes, "TokenHolder", 1, &reason));
    EXPECT_EQ(reason, "holds a Other record, not TokenHolder");
    EXPECT_FALSE(RecordFile::Decode(bytes, "Other", 2, &reason));
    EXPECT_EQ(reason, "holds version 1 of the record, not 2");
    EXPECT_FALSE(RecordFile::Decode("plain text file", "Other", 1, &reason));
    EXPECT_EQ(reason, "not a saved record");
}

}  // namespace
