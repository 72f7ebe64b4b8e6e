#pragma once

#include <string>

#include "server/core/ServerSettings.h"
#include "server/storage/Account.h"

namespace slotserver {

class Database;

// Writes the player record the client reads (balances, level, experience,
// reward time, price tiers, name, social link, unfinished bonus game).
class PlayerRecords {
public:
    explicit PlayerRecords(const ServerSettings& settings) : _settings(settings) {}

    // Runs inside the caller's transaction (it looks up unfinished bonus games).
    std::string Json(Database& db, const Account& account) const;

private:
    const ServerSettings& _settings;
};

}  // namespace slotserver
