/*
 * Fills a new account in memory from the settings; storing it is left to the caller.
 */
#include "server/game/NewAccount.h"

#include "server/game/LevelRule.h"

namespace slotserver {

Account NewAccount(const ServerSettings& settings, int64_t now) {
    Account account;
    account.name = "Player";
    account.balance = settings.startingBalance;
    account.gems = settings.startingGems;
    account.level = settings.startingLevel;
    // Kept in step with the level: LevelFor turns this experience back into the same level.
    account.experience = LevelRule::ExperienceAtStart(settings.startingLevel);
    account.nextReward = now;
    account.lastAction = now;
    return account;
}

}  // namespace slotserver
