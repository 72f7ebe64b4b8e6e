#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonObjectView.h"

// The player record: answer of /player, /purchase, /gettimedreward, /fbauth, /fbauthdeside.
struct BaseResponsePlayer {
    static constexpr std::string_view RECORD_NAME = "BaseResponsePlayer";

    std::int64_t balance = 0;
    std::int64_t cristalBalance = 0;
    bool vip = false;
    int level = 0;
    std::int64_t experience = 0;
    std::string nextTimedReward;
    std::string realPriceType;
    std::string hardPriceType;
    std::string name;
    std::string email;
    // None (null or missing) until the first purchase.
    std::optional<std::string> firstPurchase;
    std::string lastAction;
    std::string fbUserId;
    std::string fbToken;
    // None: no bonus game was left unfinished; 0 is a machine id like any other.
    std::optional<int> unFinishedBonusSlotId;

    void Read(engine::JsonObjectView& json);
};
