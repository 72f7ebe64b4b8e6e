/*
 * Reads and changes accounts and machine states directly in the database. The account setters
 * check bounded values first and then go through ChangeAccount, which loads, alters and saves the
 * account inside one Write; Force does the same with a machine's state, and Show collects its
 * report inside one Read. Level and experience are tied by LevelRule, so whichever of them is set,
 * the other is set with it.
 */
#include "server/admin/AdminCommands.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "server/core/MachineKinds.h"
#include "server/core/UtcTime.h"
#include "server/game/BalanceRule.h"
#include "server/game/LevelRule.h"
#include "server/math/Feature.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "server/storage/MachineStates.h"

namespace slotserver {

namespace {

const std::string MAXIMUM_TEXT = std::to_string(BalanceRule::MAX_BALANCE);

Account RequireAccount(Accounts& accounts, int64_t accountId) {
    std::optional<Account> account = accounts.Find(accountId);
    if (!account) throw AdminError("no account " + std::to_string(accountId));
    return *account;
}

// Load, change and save share one Write, so the account saved is the one read in the same
// transaction. With an unknown id RequireAccount throws before `change` runs, and nothing is
// saved. Callers check their values beforehand, so a refused value opens no transaction.
template <typename Change>
void ChangeAccount(Database& db, int64_t accountId, Change&& change) {
    db.Write([&] {
        Accounts accounts(db);
        Account account = RequireAccount(accounts, accountId);
        change(account);
        accounts.Save(account);
    });
}

}  // namespace

int64_t AdminCommands::ResolvePlayer(const std::string& player) {
    if (player == "latest") {
        const std::optional<int64_t> latest = _db.Read([&] { return Accounts(_db).LatestId(); });
        if (!latest) throw AdminError("there is no account yet");
        return *latest;
    }
    // A decimal id is checked for its form only: "7" gives 7 whether or not there is such an
    // account, and RequireAccount reports a missing one when the command runs. "0", "-3" and "7a"
    // are refused here.
    int64_t id = 0;
    const auto [end, error] = std::from_chars(player.data(), player.data() + player.size(), id);
    if (player.empty() || error != std::errc() || end != player.data() + player.size() || id <= 0) {
        throw AdminError("PLAYER must be an account id or \"latest\", not \"" + player + "\"");
    }
    return id;
}

void AdminCommands::SetBalance(int64_t accountId, int64_t coins) {
    if (coins < 0) throw AdminError("a balance cannot be negative");
    // The limit itself is allowed, as is 0.
    if (coins > BalanceRule::MAX_BALANCE) throw AdminError("a balance cannot pass " + MAXIMUM_TEXT);
    ChangeAccount(_db, accountId, [&](Account& account) { account.balance = coins; });
}

void AdminCommands::SetGems(int64_t accountId, int64_t gems) {
    if (gems < 0) throw AdminError("a gem balance cannot be negative");
    // Gems share the ceiling of the coins.
    if (gems > BalanceRule::MAX_BALANCE) throw AdminError("a gem balance cannot pass " + MAXIMUM_TEXT);
    ChangeAccount(_db, accountId, [&](Account& account) { account.gems = gems; });
}

void AdminCommands::SetVip(int64_t accountId, bool vip) {
    ChangeAccount(_db, accountId, [&](Account& account) { account.vip = vip; });
}

void AdminCommands::SetLevel(int64_t accountId, int level) {
    if (level < 1 || level > LevelRule::MAX_LEVEL) {
        throw AdminError("LEVEL must be between 1 and " + std::to_string(LevelRule::MAX_LEVEL));
    }
    ChangeAccount(_db, accountId, [&](Account& account) {
        account.level = level;
        // With the old experience left in place, LevelFor, which SetExperience uses, could give
        // another level than the one stored here.
        account.experience = LevelRule::ExperienceAtStart(level);
    });
}

void AdminCommands::SetExperience(int64_t accountId, int64_t experience) {
    if (experience < 0) throw AdminError("EXPERIENCE cannot be negative");
    // Here the experience leads and the level follows. A value between the starts of two levels is
    // kept as given, whereas SetLevel puts the account on the start of a level.
    ChangeAccount(_db, accountId, [&](Account& account) {
        account.experience = experience;
        account.level = LevelRule::LevelFor(experience);
    });
}

void AdminCommands::SetTimedReward(int64_t accountId, int64_t seconds, int64_t now) {
    if (seconds < 0) throw AdminError("SECONDS cannot be negative");
    // The due time is stored as a point in time, not as a delay: with `now` 1000 and 60 seconds it
    // becomes 1060.
    ChangeAccount(_db, accountId, [&](Account& account) { account.nextReward = now + seconds; });
}

void AdminCommands::Force(int64_t accountId, const std::string& machineType, const std::string& feature) {
    // The kind is checked first because the offered features are looked up by it.
    if (!IsMachineKind(machineType)) throw AdminError("MACHINE must be a kind name such as AFRICA");
    const std::optional<math::Feature> parsed = math::ParseFeature(feature);
    const std::vector<math::Feature>& offered = math::FeaturesOf(machineType);
    // A name can be a known feature and still be refused, since this machine has to offer it.
    // `parsed` is tested before it is dereferenced, as it is empty for an unknown name.
    if (!parsed || std::find(offered.begin(), offered.end(), *parsed) == offered.end()) {
        std::string names;
        for (const math::Feature each : offered)
            names += (names.empty() ? "" : ", ") + std::string(math::FeatureName(each));
        throw AdminError("FEATURE must be one of " + machineType + "'s: " + names);
    }
    _db.Write([&] {
        Accounts accounts(_db);
        // Looked up only for its exception, so that no machine state is saved for an account that
        // does not exist.
        RequireAccount(accounts, accountId);
        MachineStates states(_db);
        MachineState state = states.Find(accountId, machineType);
        // The rest of the state goes back as it was found. A second Force on the same machine
        // replaces the first.
        state.forced = feature;
        states.Save(accountId, machineType, state);
    });
}

std::string AdminCommands::Show(int64_t accountId) {
    return _db.Read([&] {
        Accounts accounts(_db);
        const Account account = RequireAccount(accounts, accountId);
        nlohmann::json shown = {{"id", account.id},
                                {"name", account.name},
                                {"balance", account.balance},
                                {"gems", account.gems},
                                {"vip", account.vip},
                                {"level", account.level},
                                {"experience", account.experience},
                                {"nextTimedReward", FormatUtc(account.nextReward)},
                                {"lastAction", FormatUtc(account.lastAction)},
                                {"socialUserId", account.socialUserId.value_or("")}};
        // Made an object explicitly, because a default json is null: an account without machines
        // shows {}.
        nlohmann::json machines = nlohmann::json::object();
        for (const MachineStates::Summary& summary : MachineStates(_db).Summaries(accountId)) {
            nlohmann::json machine = {{"bonusPending", summary.bonusPending},
                                      {"spins", summary.spins},
                                      {"charged", summary.charged},
                                      {"won", summary.won}};
            // A default json stands for null, so the key is there even when nothing is forced.
            machine["forced"] = summary.forced ? nlohmann::json(*summary.forced) : nlohmann::json();
            machines[summary.machine] = machine;
        }
        shown["machines"] = machines;
        return shown.dump(2);
    });
}

}  // namespace slotserver
