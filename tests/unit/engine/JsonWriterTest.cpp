/*
 * Compares the exact text JsonWriter::TextObject produces, including indentation, member order and
 * escapes.
 */
#include "engine/json/JsonWriter.h"

#include <gtest/gtest.h>

namespace {

using engine::JsonWriter;

TEST(JsonWriter, WritesTextMembersIndentedInTheGivenOrder) {
    EXPECT_EQ(JsonWriter::TextObject({{"slotId", "3"}, {"bet", "100"}}),
              "{\n  \"slotId\": \"3\",\n  \"bet\": \"100\"\n}");
    EXPECT_EQ(JsonWriter::TextObject({}), "{}");
}

TEST(JsonWriter, EscapesWhatJsonRequiresAndSurvivesBadBytes) {
    EXPECT_EQ(JsonWriter::TextObject({{"name", "a\"b\\c\nd"}}), "{\n  \"name\": \"a\\\"b\\\\c\\nd\"\n}");
    // 0xFF never occurs in valid UTF-8, so it is replaced by U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(JsonWriter::TextObject({{"name", "x\xff"}}), "{\n  \"name\": \"x\xEF\xBF\xBD\"\n}");
}

}  // namespace
