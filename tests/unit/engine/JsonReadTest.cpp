/*
 * Reads JSON text into plain structs and checks both the values and the error messages. A struct
 * takes part by having a Read method that asks a JsonObjectView for each member by name;
 * JsonDocument::ReadAs parses the text, calls it and yields either the record or nothing plus an
 * error. Record covers numbers, text, optionals, nested lists, maps and a nested struct, so most
 * tests share it through ReadRecord. The parameterised suites cover name matching and bad input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonDocument.h"
#include "engine/json/JsonObjectView.h"

namespace {

using engine::JsonDocument;
using engine::JsonObjectView;
using engine::JsonValueView;

// true and false give a flag; anything else (null, text, numbers) gives none.
bool ReadOptionalFlag(const JsonValueView& value, std::optional<bool>& flag) {
    flag.reset();
    if (value.Kind() == engine::JsonKind::Boolean) {
        bool read = false;
        value.ReadBool(read);
        flag = read;
    }
    // True even for a kind that gives no flag: an odd element becomes an empty entry and keeps its
    // place in the list, so later entries do not shift.
    return true;
}

struct Modes {
    bool bonus = false;
    int fsCnt = 0;
    std::vector<std::optional<bool>> rsHolder;

    void Read(JsonObjectView& json) {
        json.Get("bonus", bonus);
        json.Get("fsCnt", fsCnt);
        // The list needs its own element reader because its entries may be of mixed kinds;
        // ReadOptionalFlag turns each into a flag or nothing.
        json.Get("rsHolder", rsHolder, engine::JsonListOf(ReadOptionalFlag));
    }
};

// The initial values matter: they are what a missing member leaves behind, and tests compare
// against them.
struct Record {
    std::int64_t balance = 0;
    int level = 0;
    bool vip = false;
    double ratio = 0;
    // Not empty on purpose of telling cases apart: a missing name keeps "unset", while a null name
    // becomes "".
    std::string name = "unset";
    std::optional<int> unfinished;
    std::optional<std::string> firstPurchase;
    std::vector<std::vector<int>> lines;
    std::map<int, std::vector<int>> pays;
    std::map<std::string, std::vector<std::vector<int>>> reelsMap;
    std::optional<Modes> nextModes;

    void Read(JsonObjectView& json) {
        json.Get("balance", balance);
        json.Get("level", level);
        json.Get("vip", vip);
        json.Get("ratio", ratio);
        json.Get("name", name);
        // The JSON name differs from the field name, and error messages and lookups go by the JSON
        // one.
        json.Get("unFinishedBonusSlotId", unfinished);
        json.Get("firstPurchase", firstPurchase);
        json.Get("lines", lines);
        json.Get("pays", pays);
        json.Get("reelsMap", reelsMap);
        json.Get("nextModes", nextModes);
    }
};

// For text that should be readable. A failure is reported with the reader's error, and a default
// Record is returned so the calling test can go on without touching an empty optional.
Record ReadRecord(const std::string& text) {
    std::string error;
    const auto record = JsonDocument::ReadAs<Record>(text, &error);
    EXPECT_TRUE(record) << error;
    return record.value_or(Record{});
}

TEST(JsonRead, ReadsEveryKindOfMember) {
    const Record record = ReadRecord(R"({
        "balance": 9007199254740993, "level": 12, "vip": true, "ratio": 0.5, "name": "Ann",
        "unFinishedBonusSlotId": 0, "firstPurchase": "2024-01-01",
        "lines": [[1, 1, 1], [0, 2, 0]],
        "pays": {"55": [0, 0, 5], "7": []},
        "reelsMap": {"AFRICA_STANDARD": [[1, 2], [3]]},
        "nextModes": {"bonus": true, "fsCnt": 3, "rsHolder": [true, null, false, "x", 1]},
        "unknownMember": {"ignored": [1, 2]}
    })");

    EXPECT_EQ(record.balance, 9007199254740993);  // beyond a double's precision
    EXPECT_EQ(record.level, 12);
    EXPECT_TRUE(record.vip);
    EXPECT_EQ(record.ratio, 0.5);
    EXPECT_EQ(record.name, "Ann");
    // Zero is a value here, not the absence of one; only null or a missing member leaves the
    // optional empty.
    EXPECT_EQ(record.unfinished, 0);
    EXPECT_EQ(record.firstPurchase, "2024-01-01");
    EXPECT_EQ(record.lines, (std::vector<std::vector<int>>{{1, 1, 1}, {0, 2, 0}}));
    // The text keys "55" and "7" become ints, so the map orders them as numbers, 7 before 55, and
    // an empty list still makes an entry.
    EXPECT_EQ(record.pays, (std::map<int, std::vector<int>>{{7, {}}, {55, {0, 0, 5}}}));
    EXPECT_EQ(record.reelsMap.at("AFRICA_STANDARD"), (std::vector<std::vector<int>>{{1, 2}, {3}}));
    ASSERT_TRUE(record.nextModes);
    EXPECT_TRUE(record.nextModes->bonus);
    EXPECT_EQ(record.nextModes->fsCnt, 3);
    // Five elements in, five out: null, "x" and 1 each give an empty entry in place.
    EXPECT_EQ(record.nextModes->rsHolder,
              (std::vector<std::optional<bool>>{true, std::nullopt, false, std::nullopt, std::nullopt}));
}

TEST(JsonRead, MissingAndNullMembersLeaveEmptyValues) {
    const Record missing = ReadRecord("{}");
    EXPECT_EQ(missing.balance, 0);
    EXPECT_EQ(missing.name, "unset");
    EXPECT_EQ(missing.unfinished, std::nullopt);
    EXPECT_EQ(missing.nextModes.has_value(), false);

    // Null is accepted for text, optionals, lists and nested structs. It is an error for an int,
    // as the level case among the bad inputs shows.
    const Record nulls = ReadRecord(
        R"({"name": null, "unFinishedBonusSlotId": null, "firstPurchase": null, "lines": null, "nextModes": null})");
    EXPECT_EQ(nulls.name, "");
    EXPECT_EQ(nulls.unfinished, std::nullopt);
    EXPECT_EQ(nulls.firstPurchase, std::nullopt);
    EXPECT_TRUE(nulls.lines.empty());
    EXPECT_FALSE(nulls.nextModes);
}

struct NameCase {
    const char* text;
    std::int64_t balance;
};

class JsonMemberNames : public testing::TestWithParam<NameCase> {};

TEST_P(JsonMemberNames, MatchExactlyFirstThenIgnoringCase) {
    EXPECT_EQ(ReadRecord(GetParam().text).balance, GetParam().balance);
}

// An exact match wins wherever it stands: "Balance": 4 before "balance": 5 reads 5, and "balance":
// 6 before "BALANCE": 7 reads 6. The name must match in full, so "balances" is ignored and balance
// stays 0.
INSTANTIATE_TEST_SUITE_P(Lookup, JsonMemberNames,
                         testing::Values(NameCase{R"({"balance": 1})", 1}, NameCase{R"({"Balance": 2})", 2},
                                         NameCase{R"({"BALANCE": 3})", 3},
                                         NameCase{R"({"Balance": 4, "balance": 5})", 5},
                                         NameCase{R"({"balance": 6, "BALANCE": 7})", 6},
                                         NameCase{R"({"balances": 8})", 0}));

struct BadCase {
    const char* text;
    const char* errorPart;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadCase.
// It makes a failing case show its JSON text.
void PrintTo(const BadCase& bad, std::ostream* out) { *out << bad.text; }

class JsonBadInput : public testing::TestWithParam<BadCase> {};

// errorPart needs to be only a piece of the message, so cases can name just the member path where
// the rest of the wording does not matter.
TEST_P(JsonBadInput, YieldsNoRecordAndNamesTheFailure) {
    std::string error;
    const auto record = JsonDocument::ReadAs<Record>(GetParam().text, &error);
    EXPECT_FALSE(record);
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
}

// The cases fall into text that does not parse, a wrong kind at the top, and a wrong kind or range
// inside a member. Integer limits are tried one step outside: 2147483648 and -2147483649 for an
// int, 9223372036854775808 for 64 bits. Paths join members with dots and list positions with
// zero-based brackets, so the "a" in [[1, "a"]] is lines[0][1].
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonBadInput,
    testing::Values(
        BadCase{"", "not JSON"}, BadCase{"{", "not JSON"}, BadCase{R"({"balance": 1} x)", "not JSON"},
        BadCase{"\"\xff\"", "not JSON"}, BadCase{"[]", "expected an object, got a list"}, BadCase{"null", "document"},
        BadCase{R"({"balance": "5"})", "balance: expected an integer, got text"},
        BadCase{R"({"level": 2147483648})", "level: the number 2147483648 is outside"},
        BadCase{R"({"level": -2147483649})", "level"}, BadCase{R"({"level": 1.5})", "level"},
        BadCase{R"({"level": 1e300})", "level"}, BadCase{R"({"level": null})", "level: expected an integer, got null"},
        BadCase{R"({"balance": 9223372036854775808})", "balance"}, BadCase{R"({"vip": 1})", "vip: expected a boolean"},
        BadCase{R"({"name": 3})", "name: expected text"}, BadCase{R"({"ratio": "0.5"})", "ratio: expected a number"},
        BadCase{R"({"lines": {"a": 1}})", "lines: expected a list"},
        BadCase{R"({"lines": [[1, "a"]]})", "lines[0][1]: expected an integer"},
        BadCase{R"({"pays": {"x": [1]}})", "pays.x: the key"}, BadCase{R"({"pays": {"55": [1, true]}})", "pays.55[1]"},
        BadCase{R"({"nextModes": {"fsCnt": "x"}})", "nextModes.fsCnt"},
        BadCase{R"({"nextModes": {"rsHolder": 5}})", "nextModes.rsHolder: expected a list"},
        BadCase{R"({"nextModes": []})", "nextModes: expected an object"}, BadCase{"1e999", "not JSON"},
        BadCase{R"({"balance": -1e999})", "not JSON: [json.exception.out_of_range"},
        BadCase{
            R"({"lines": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
            "nested deeper than 64"}));

TEST(JsonRead, NestingUpToTheLimitParsesAndBracketsInTextDoNotCount) {
    // Exactly MAX_DEPTH lists inside each other, the deepest text that parses; one more pair
    // around it must fail.
    const std::string deepest = std::string(JsonDocument::MAX_DEPTH, '[') + std::string(JsonDocument::MAX_DEPTH, ']');
    EXPECT_TRUE(JsonDocument::Parse(deepest).Ok());
    EXPECT_FALSE(JsonDocument::Parse("[" + deepest + "]").Ok());
    // The escaped quote does not end the text, so the brace after it is still text and must not
    // count as nesting either.
    EXPECT_TRUE(JsonDocument::Parse(R"({"name": ")" + std::string(1000, '[') + R"(\"{"})").Ok());
}

// Balance is not compared, but a refusal of -3.0 would still fail the test through ReadRecord.
TEST(JsonRead, WholeNumbersWithAFractionPartAreIntegers) {
    EXPECT_EQ(ReadRecord(R"({"level": 5.0, "balance": -3.0})").level, 5);
}

TEST(JsonRead, BareListsReadAsLists) {
    EXPECT_EQ(JsonDocument::ReadAs<std::vector<Modes>>("[]").value().size(), 0u);
    // Each list element is read by Modes::Read, so "FSCNT" is matched ignoring case there as well.
    const auto modes = JsonDocument::ReadAs<std::vector<Modes>>(R"([{"fsCnt": 1}, {"FSCNT": 2}])");
    ASSERT_TRUE(modes);
    ASSERT_EQ(modes->size(), 2u);
    EXPECT_EQ((*modes)[1].fsCnt, 2);
}

}  // namespace
