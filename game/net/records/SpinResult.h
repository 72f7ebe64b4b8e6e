#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonObjectView.h"
#include "game/net/records/BonusCards.h"
#include "game/net/records/BonusCardsCost.h"
#include "game/net/records/ListIntArray.h"
#include "game/net/records/ModesHolder.h"
#include "game/net/records/View.h"
#include "game/net/records/WinningIconList.h"

// One spin: answer of /spin and /lastspin/<id>. Nested records are none
// when the answer leaves them out.
struct SpinResult {
    static constexpr std::string_view RECORD_NAME = "SpinResult";
    static constexpr std::string_view SHORT_MONEY = "SHORT_MONEY";

    int bet = 0;
    int appliedBet = 0;
    std::int64_t win = 0;
    std::int64_t savedWin = 0;
    std::int64_t balance = 0;
    // Whether the answer named the balance: without it a result has no money figure to show.
    bool hasBalance = false;
    int playerLevel = 0;
    std::int64_t exp = 0;
    std::optional<int> newSlotId;
    std::optional<View> view;
    std::vector<int> offsets;
    std::string currMode;
    std::string type;
    std::optional<WinningIconList> icons;
    std::optional<ModesHolder> nextModes;
    std::optional<BonusCards> bonusCards;
    std::optional<BonusCardsCost> bonusCardsCost;
    std::vector<int> bonusSequence;
    std::int64_t bonusWin = 0;
    // -1 when the answer has no sister or no wheel, as when it leaves them out.
    int sisterIndex = -1;
    int sisterBonusFs = -1;
    bool summer = false;
    std::vector<int> sisterIndices;
    std::vector<int> bonusResults;
    std::optional<ListIntArray> bonusField;
    int shipPos = 0;
    int sisterLights = 0;
    // Nothing here ties the row lengths to each other or to sectorsMarks.
    std::vector<std::vector<int>> sectorsCosts;
    std::vector<std::vector<int>> sectorsMarks;
    int bonusType = 0;

    void Read(engine::JsonObjectView& json);
};
