/*
 * Builds the client's player record as JSON text from an account, plus one query for an unfinished
 * bonus game.
 */
#include "server/game/PlayerRecords.h"

#include <nlohmann/json.hpp>

#include "server/core/UtcTime.h"
#include "server/storage/MachineStates.h"

namespace slotserver {

std::string PlayerRecords::Json(Database& db, const Account& account) const {
    // The null entries keep their keys in the record when there is no value to fill in below; an
    // unlinked account sends an empty fbUserId instead.
    nlohmann::json record = {
        {"balance", account.balance},
        {"cristalBalance", account.gems},
        {"vip", account.vip},
        {"level", account.level},
        {"experience", account.experience},
        {"nextTimedReward", FormatUtc(account.nextReward)},
        {"realPriceType", account.realPriceType},
        {"hardPriceType", account.hardPriceType},
        {"name", account.name},
        {"email", account.email},
        {"firstPurchase", nullptr},
        {"lastAction", FormatUtc(account.lastAction)},
        {"fbUserId", account.socialUserId.value_or("")},
        {"fbToken", account.socialToken},
        {"unFinishedBonusSlotId", nullptr},
    };
    if (account.firstPurchase) record["firstPurchase"] = FormatUtc(*account.firstPurchase);
    if (const auto machine = MachineStates(db).PendingBonusMachine(account.id)) {
        // Storage gives the machine's type, the client gets its id; a type that the settings no
        // longer list leaves the field null.
        if (const MachineEntry* entry = _settings.FindMachineByType(*machine)) {
            record["unFinishedBonusSlotId"] = entry->id;
        }
    }
    return record.dump();
}

}  // namespace slotserver
