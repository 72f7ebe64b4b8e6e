#pragma once

#include <cstdint>

namespace slotserver {

class Database;

// The accounts that were paid the social link reward: each once, however many
// social users it links in turn.
class SocialLinkRewards {
public:
    explicit SocialLinkRewards(Database& db) : _db(db) {}

    // Records the reward of `accountId`; true only the first time.
    bool TakeFirst(int64_t accountId);

private:
    Database& _db;
};

}  // namespace slotserver
