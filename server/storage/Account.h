#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace slotserver {

// One player account as stored. Times are seconds since the Unix epoch.
struct Account {
    int64_t id = 0;
    std::string name;
    std::string email;
    int64_t balance = 0;
    int64_t gems = 0;
    bool vip = false;
    int level = 1;
    int64_t experience = 0;
    int64_t nextReward = 0;
    std::string realPriceType = "STANDARD";
    std::string hardPriceType = "STANDARD";
    std::optional<int64_t> firstPurchase;
    int64_t lastAction = 0;
    std::optional<std::string> socialUserId;  // none while not linked
    std::string socialToken;
};

}  // namespace slotserver
