#pragma once

#include <cstdint>
#include <string>

#include "server/core/Clock.h"
#include "server/core/ServerSettings.h"
#include "server/game/PlayerRecords.h"
#include "server/game/RequestKey.h"

namespace slotserver {

class Database;

// The player record, the display name and the timed coin reward.
class PlayerService {
public:
    PlayerService(Database& db, const ServerSettings& settings, const Clock& clock);

    std::string Player(int64_t accountId);
    // ApiError 400 when the name breaks the name rule.
    void SetName(int64_t accountId, const std::string& name, const RequestKey& key = {});
    // Grants level × the reward per level when due and moves the due time on;
    // ApiError 400 (and nothing granted) before it is due.
    std::string ClaimTimedReward(int64_t accountId, const RequestKey& key = {});

private:
    Database& _db;
    const ServerSettings& _settings;
    const Clock& _clock;
    PlayerRecords _records;
};

}  // namespace slotserver
