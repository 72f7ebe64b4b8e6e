/*
 * Serves the player record and applies the two changes a player makes to it: the name and the
 * timed reward. Each change loads, alters and saves the account in one write transaction and keeps
 * its answer there, so both commit or neither does.
 */
#include "server/game/PlayerService.h"

#include "server/core/ApiError.h"
#include "server/game/AccountLookup.h"
#include "server/game/BalanceRule.h"
#include "server/game/KeptAnswers.h"
#include "server/game/NameRule.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"

namespace slotserver {

namespace {

// The answer of /setname.
constexpr const char* NAME_SET = "{}";

}  // namespace

PlayerService::PlayerService(Database& db, const ServerSettings& settings, const Clock& clock)
    : _db(db), _settings(settings), _clock(clock), _records(settings) {}

std::string PlayerService::Player(int64_t accountId) {
    return _db.Read([&] { return _records.Json(_db, RequireAccount(_db, accountId)); });
}

void PlayerService::SetName(int64_t accountId, const std::string& name, const RequestKey& key) {
    // Checked before the transaction, so a bad name never reaches the database.
    const std::string problem = NameRule::Problem(name);
    if (!problem.empty()) throw ApiError(400, problem);
    _db.Write([&] {
        Account account = RequireAccount(_db, accountId);
        account.name = name;
        account.lastAction = _clock.Now();
        Accounts(_db).Save(account);
        KeptAnswers(_db, _clock).Keep(key, 200, NAME_SET);
    });
}

std::string PlayerService::ClaimTimedReward(int64_t accountId, const RequestKey& key) {
    const int64_t now = _clock.Now();
    return _db.Write([&] {
        Account account = RequireAccount(_db, accountId);
        // A reward due exactly now is granted.
        if (account.nextReward > now) throw ApiError(400, "the timed reward is not due yet");
        // At level 3 and 50000 coins per level this adds 150000. Credit throws past the maximum,
        // before anything is saved.
        account.balance = BalanceRule::Credit(account.balance, account.level * _settings.timedRewardCoinsPerLevel);
        // Counted from the claim, not from the old due time, so a late claim does not pile up
        // rewards.
        account.nextReward = now + _settings.timedRewardSeconds;
        account.lastAction = now;
        Accounts(_db).Save(account);
        std::string answer = _records.Json(_db, account);
        KeptAnswers(_db, _clock).Keep(key, 200, answer);
        return answer;
    });
}

}  // namespace slotserver
