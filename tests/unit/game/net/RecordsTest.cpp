/*
 * Feeds JSON texts to RecordReader and SlotsData and checks the records they give: nested parts,
 * absent members, names in another case and input that must be refused. Reading gives an optional,
 * empty when the text is broken or wrongly typed, and the failure also leaves an error line in the
 * log. ErrorCapture listens to that log, so tests can check the line along with the empty result.
 * The SlotList tests then query one parsed list of machines by name, id and kind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/net/records/BaseResponsePlayer.h"
#include "game/net/records/RecordReader.h"
#include "game/net/records/ShopItemData.h"
#include "game/net/records/SlotDto.h"
#include "game/net/records/SlotsData.h"
#include "game/net/records/SpinResult.h"

namespace {

// The error lines logged while it lives.
class ErrorCapture {
public:
    // The listener holds this, so the object has to stay where it is until the destructor removes
    // it. errors is declared before _id and thus exists before the listener is added.
    ErrorCapture()
        : _id(engine::Log::AddListener([this](engine::LogLevel level, std::string_view message, std::string_view) {
              // Copies the message into a string, since the view need not stay valid after the
              // callback returns.
              if (level >= engine::LogLevel::Error) errors.emplace_back(message);
          })) {}
    ~ErrorCapture() { engine::Log::RemoveListener(_id); }
    // Compares whole messages, so a line that merely contains the text does not count.
    bool Logged(const std::string& text) const {
        for (const std::string& error : errors) {
            if (error == text) return true;
        }
        return false;
    }
    std::vector<std::string> errors;

private:
    engine::Log::ListenerId _id;
};

// Has a null newSlotId, rows of unequal length and no bonusCards, so one text covers null, ragged
// and missing data. It also serves as the valid text from which BadInput cuts a broken half.
const char* SPIN = R"({"bet":100,"appliedBet":100,"win":250,"savedWin":0,"balance":99900,"playerLevel":2,"exp":40,
  "newSlotId":null,"view":{"view":[[1,2,3],[4,5,6]]},"offsets":[3,1,4,1,5],"currMode":"STANDARD","type":"WIN",
  "icons":{"list":[{"line":0,"icon":5,"coef":10,"cnt":3,"left":true}],"totalCoef":10},
  "nextModes":{"bonus":false,"fsCnt":0,"rsHolder":[null,false],"rsCnt":0,"stickyView":{"view":[[0]]}},
  "bonusField":{"list":[{"array":[1,2]},{"array":[3]}]},"sectorsCosts":[[1,2],[3]],"sisterIndex":-1})";

// name is used twice: in the expected error line and as the test's name. wronglyTyped is
// well-formed JSON whose values do not fit the record.
struct BadInputCase {
    const char* name;
    std::function<bool(const std::string&)> parses;  // the reader, true when it gave a record
    std::string validText;
    std::string wronglyTyped;
};

class BadInput : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(BadInput, GivesNoRecordAndTheCallersDebugError) {
    const BadInputCase& c = GetParam();
    // Checked first, so that a reader which refuses everything cannot pass.
    ASSERT_TRUE(c.parses(c.validText));
    const std::string expected = std::string("Error : ") + c.name + " can't read from Json";
    // Broken JSON, a valid text cut in half, two values that are neither object nor array, an
    // empty text and wrong types must all end in the same error line.
    for (const std::string& text : {std::string("{\"balance\": 1,"), c.validText.substr(0, c.validText.size() / 2),
                                    std::string("null"), std::string("42"), std::string(""), c.wronglyTyped}) {
        // A new capture for each text, so a line logged for an earlier one cannot satisfy the
        // check.
        ErrorCapture capture;
        EXPECT_FALSE(c.parses(text)) << text;
        EXPECT_TRUE(capture.Logged(expected)) << text;
    }
}

// Hides the record type behind one function signature, which lets cases for different records
// share a single table.
template <class T>
std::function<bool(const std::string&)> Reader() {
    return [](const std::string& text) { return RecordReader::Read<T>(text).has_value(); };
}

// SlotsData and ShopItemData are read from arrays and so bring their own lambdas. The wrong types
// include a map key that is no number, an unknown machine type and a fraction where a whole number
// belongs.
INSTANTIATE_TEST_SUITE_P(
    Records, BadInput,
    ::testing::Values(
        BadInputCase{"BaseResponsePlayer", Reader<BaseResponsePlayer>(), R"({"balance":10,"level":3,"name":"Ann"})",
                     R"({"balance":"ten"})"},
        BadInputCase{"SpinResult", Reader<SpinResult>(), SPIN, R"({"nextModes":{"rsHolder":7}})"},
        BadInputCase{"SlotDto", Reader<SlotDto>(), R"({"id":1,"bets":[10,20],"pays":{"55":[0,0,5]}})",
                     R"({"pays":{"wild":[1]}})"},
        BadInputCase{"SlotsData", [](const std::string& text) { return SlotsData::FromSlotList(text).has_value(); },
                     R"([{"id":0,"active":true,"type":"AFRICA","name":"Africa","requiredLevel":1}])",
                     R"([{"id":0,"type":"ATLANTIS"}])"},
        BadInputCase{"ShopItemData",
                     [](const std::string& text) { return RecordReader::ReadList<ShopItemData>(text).has_value(); },
                     R"([{"id":"buy_gems_01","cristals":5,"usdCost":99,"priceType":"STANDARD"}])",
                     R"([{"id":"x","usdCost":9.5}])"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Records, ASpinResultReadsEveryNestedRecord) {
    const std::optional<SpinResult> spin = RecordReader::Read<SpinResult>(SPIN);
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->balance, 99900);
    EXPECT_FALSE(spin->newSlotId);
    ASSERT_TRUE(spin->view);
    EXPECT_EQ(spin->view->view[1][2], 6);
    ASSERT_TRUE(spin->icons);
    EXPECT_TRUE(spin->icons->list.at(0).left);
    ASSERT_TRUE(spin->nextModes);
    // rsHolder is [null,false], and the false is what counts as the marker.
    EXPECT_TRUE(spin->nextModes->HasRespinMarker());
    ASSERT_TRUE(spin->nextModes->stickyView);
    ASSERT_TRUE(spin->bonusField);
    EXPECT_EQ(spin->bonusField->Size(), 2u);
    EXPECT_EQ(spin->bonusField->GetElement(1, 0), 3);
    // The second row is [3], so column 1 lies past its end and gives none instead of failing.
    EXPECT_FALSE(spin->bonusField->GetElement(1, 1));
    EXPECT_EQ(spin->sisterIndex, -1);
    EXPECT_FALSE(spin->bonusCards);
}

TEST(Records, ASpinResultWithoutNextModesLeavesThemAbsent) {
    const std::optional<SpinResult> spin = RecordReader::Read<SpinResult>(R"({"win":0})");
    ASSERT_TRUE(spin);
    EXPECT_FALSE(spin->nextModes);
    // Left out, the Sisters' fields mean no sister and no wheel, not reel or sector 0.
    EXPECT_EQ(spin->sisterIndex, -1);
    EXPECT_EQ(spin->sisterBonusFs, -1);
}

// marker is true exactly when an element reads as false; null and true do not set it.
struct RsHolderCase {
    const char* json;
    std::vector<std::optional<bool>> expected;
    bool marker;
};

class RsHolder : public ::testing::TestWithParam<RsHolderCase> {};

TEST_P(RsHolder, ReadsEachElementAsAnOptionalFlag) {
    const auto modes = RecordReader::Read<ModesHolder>(std::string(R"({"rsHolder":)") + GetParam().json + "}");
    ASSERT_TRUE(modes);
    EXPECT_EQ(modes->rsHolder, GetParam().expected);
    EXPECT_EQ(modes->HasRespinMarker(), GetParam().marker);
}

// The strings "True" and "False" count as flags, while "x", 1 and {} read as none yet keep their
// place in the list. A null list reads as an empty one.
INSTANTIATE_TEST_SUITE_P(
    Records, RsHolder,
    ::testing::Values(RsHolderCase{R"([true, null, false, "x"])", {true, std::nullopt, false, std::nullopt}, true},
                      RsHolderCase{"[null, false]", {std::nullopt, false}, true},
                      RsHolderCase{"[null, null, true]", {std::nullopt, std::nullopt, true}, false},
                      RsHolderCase{R"(["True", "False", 1, {}])", {true, false, std::nullopt, std::nullopt}, true},
                      RsHolderCase{"[]", {}, false}, RsHolderCase{"null", {}, false}));

TEST(Records, MembersAreMatchedExactlyFirstThenWithoutCase) {
    // Balance has no exact match and is found without regard to case. Both level and Level are
    // present, and the exact one wins with 2 although 9 comes later.
    const auto player =
        RecordReader::Read<BaseResponsePlayer>(R"({"Balance":7,"CRISTALBALANCE":3,"level":2,"Level":9})");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->balance, 7);
    EXPECT_EQ(player->cristalBalance, 3);
    EXPECT_EQ(player->level, 2);
}

// 0 is a valid machine id, so "none" needs an empty optional and cannot be expressed as 0.
TEST(Records, AnUnfinishedBonusMachineIsNoneOnlyWhenNullOrMissing) {
    for (const auto& [json, expected] :
         std::vector<std::pair<std::string, std::optional<int>>>{{"{}", std::nullopt},
                                                                 {R"({"unFinishedBonusSlotId":null})", std::nullopt},
                                                                 {R"({"unFinishedBonusSlotId":0})", 0},
                                                                 {R"({"unFinishedBonusSlotId":3})", 3}}) {
        const auto player = RecordReader::Read<BaseResponsePlayer>(json);
        ASSERT_TRUE(player) << json;
        EXPECT_EQ(player->unFinishedBonusSlotId, expected) << json;
    }
}

class SlotList : public ::testing::Test {
protected:
    // The types come both as names and as a number, where 1 stands for VIKINGS. Id 7 sits at
    // position 2, so a lookup that used the id as an index would fail.
    SlotsData slots = *SlotsData::FromSlotList(R"([
        {"id":0,"active":true,"type":"AFRICA","name":"Africa","requiredLevel":1},
        {"id":1,"active":false,"type":1,"name":"Vikings","requiredLevel":3},
        {"id":7,"active":true,"type":"CARNIVAL","name":"Carnival","requiredLevel":8}])");
};

TEST_F(SlotList, LooksUpByNameIdAndKind) {
    // The id is looked up by the display name, while GetSlotName below gives the type's name:
    // CARNIVAL, not Carnival.
    EXPECT_EQ(slots.GetSlotID("Vikings"), 1);
    EXPECT_EQ(slots.GetSlotName(7), "CARNIVAL");
    // EXPECT_EQ tells a machine found inactive from one not found, which would be an empty
    // optional.
    EXPECT_EQ(slots.IsSlotsActive(SlotsType::VIKINGS), false);
    EXPECT_EQ(slots.ReqLevel(SlotsType::CARNIVAL), 8);
    EXPECT_TRUE(slots.HasSlot(SlotsType::AFRICA));
    const std::vector<SlotBaseData> active = slots.GetActiveSlots();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[1].id, 7);
}

TEST_F(SlotList, AFailedLookupGivesNoneAndALogLine) {
    ErrorCapture capture;
    // Differs from "Vikings" only in case, so the name lookup is exact, unlike the matching of
    // JSON members.
    EXPECT_FALSE(slots.GetSlotID("vikings"));
    EXPECT_FALSE(slots.GetSlotName(4));
    EXPECT_FALSE(slots.IsSlotsActive(SlotsType::SISTERS));
    EXPECT_FALSE(slots.ReqLevel(SlotsType::HEAVENHELL));
    EXPECT_FALSE(slots.HasSlot(SlotsType::SISTERS));
    // Five lookups but four lines: HasSlot merely asks, so a missing machine is no error there.
    EXPECT_EQ(capture.errors.size(), 4u);
}

TEST(Records, AnEmptySlotListHasNoActiveMachines) {
    const std::optional<SlotsData> slots = SlotsData::FromSlotList("[]");
    ASSERT_TRUE(slots);
    EXPECT_TRUE(slots->slotsArray.empty());
    EXPECT_TRUE(slots->GetActiveSlots().empty());
}

TEST(Records, ASlotListThatIsNotAnArrayIsRefused) {
    EXPECT_FALSE(SlotsData::FromSlotList(R"({"slotsArray":[]})"));
    // Begins with a complete empty array, but the text after it makes the whole invalid; the
    // reader may not stop at the first value.
    EXPECT_FALSE(SlotsData::FromSlotList(R"([]} , {"x":1)"));
}

// JSON keys are strings, so "55" has to become the int 55 for pays, while reelsMap keeps its keys
// as text.
TEST(Records, SlotConfigurationMapsReadTheirKeys) {
    const auto dto = RecordReader::Read<SlotDto>(
        R"({"type":"AFRICA","pays":{"55":[0,0,5],"7":[1]},"reelsMap":{"AFRICA_STANDARD":[[1,2],[3]]},"lines":[[0,1,2]]})");
    ASSERT_TRUE(dto);
    EXPECT_EQ(dto->pays.at(55), (std::vector<int>{0, 0, 5}));
    EXPECT_EQ(dto->reelsMap.at("AFRICA_STANDARD")[1], (std::vector<int>{3}));
    EXPECT_EQ(dto->lines[0][2], 2);
}

}  // namespace
