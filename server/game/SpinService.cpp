#include "server/game/SpinService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/core/ApiError.h"
#include "server/game/AccountLookup.h"
#include "server/game/LevelRule.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "server/storage/MachineStates.h"

namespace slotserver {

namespace {

// Adds the account's balance, level and experience to a stored result.
std::string WithPlayerFields(nlohmann::json result, const Account& account, std::optional<int> newSlotId) {
    result["balance"] = account.balance;
    result["playerLevel"] = account.level;
    result["exp"] = account.experience;
    result["newSlotId"] = newSlotId ? nlohmann::json(*newSlotId) : nlohmann::json();
    return result.dump();
}

}  // namespace

SpinService::SpinService(Database& db, const ServerSettings& settings, const Clock& clock,
                         const math::MachineCatalog& catalog, math::Random& random)
    : _db(db), _settings(settings), _clock(clock), _catalog(catalog), _random(random) {}

std::string SpinService::SlotList() const {
    nlohmann::json slots = nlohmann::json::array();
    for (const MachineEntry& entry : _settings.machines) {
        slots.push_back({{"id", entry.id},
                         {"active", _catalog.Find(entry.type) != nullptr},
                         {"type", entry.type},
                         {"name", entry.name},
                         {"requiredLevel", entry.requiredLevel}});
    }
    return slots.dump();
}

SpinService::ActiveMachine SpinService::Require(int slotId) const {
    const MachineEntry* entry = _settings.FindMachine(slotId);
    if (!entry) throw ApiError(404, "no such machine");
    const math::Machine* machine = _catalog.Find(entry->type);
    if (!machine) throw ApiError(404, "the machine is not active");
    return {*entry, *machine};
}

std::string SpinService::SlotRecord(int slotId) const {
    const ActiveMachine active = Require(slotId);
    return active.machine.SlotDtoJson(active.entry.id, active.entry.name);
}

std::string SpinService::LastSpin(int64_t accountId, int slotId) {
    const ActiveMachine active = Require(slotId);
    return _db.Read([&] {
        const Account account = RequireAccount(_db, accountId);
        const MachineState state = MachineStates(_db).Find(accountId, active.entry.type);
        return WithPlayerFields(
            nlohmann::json::parse(state.lastResult.value_or(active.machine.NeverPlayedLastSpinJson())), account,
            std::nullopt);
    });
}

std::string SpinService::Spin(int64_t accountId, int slotId, int bet) {
    const ActiveMachine active = Require(slotId);
    const math::Machine& machine = active.machine;
    const std::string& type = active.entry.type;
    const int64_t now = _clock.Now();
    return _db.Write([&] {
        Account account = RequireAccount(_db, accountId);
        if (account.level < active.entry.requiredLevel) throw ApiError(400, "the machine needs a higher level");
        MachineStates states(_db);
        MachineState stored = states.Find(accountId, type);
        const bool standard = machine.NextSpinIsStandard(stored.state);
        if (standard) {
            const std::vector<int>& bets = machine.Model().bets;
            if (std::find(bets.begin(), bets.end(), bet) == bets.end()) throw ApiError(400, "the machine has no such bet");
            if (bet > account.balance) {
                nlohmann::json shortage =
                    nlohmann::json::parse(stored.lastResult.value_or(machine.NeverPlayedLastSpinJson()));
                shortage["type"] = "SHORT_MONEY";
                shortage["win"] = 0;
                return WithPlayerFields(std::move(shortage), account, std::nullopt);
            }
        }
        math::SpinInput input{machine.BetOfNextSpin(stored.state, bet), stored.state, std::nullopt};
        if (standard && stored.forced) {
            input.forced = math::ParseFeature(*stored.forced);
            stored.forced.reset();
        }
        const math::SpinOutput output = machine.Spin(input, _random);

        const int oldLevel = account.level;
        if (output.chargesBet) {
            account.balance -= input.bet;
            account.experience += input.bet;
        }
        account.balance += output.win;
        account.level = std::max(account.level, LevelRule::LevelFor(account.experience));
        account.lastAction = now;
        Accounts(_db).Save(account);

        nlohmann::json result = nlohmann::json::parse(output.resultJson);
        stored.state = output.state;
        stored.lastResult = output.resultJson;
        stored.bonusPending = machine.NextMode(output.state) == math::MODE_BONUS;
        states.Save(accountId, type, stored);
        states.LogSpin({accountId, type, output.currMode, input.bet, output.chargesBet, output.win, account.balance,
                        now});
        return WithPlayerFields(std::move(result), account, NewlyUnlockedSlot(oldLevel, account.level));
    });
}

std::optional<int> SpinService::NewlyUnlockedSlot(int oldLevel, int newLevel) const {
    for (const MachineEntry& entry : _settings.machines) {
        if (entry.requiredLevel > oldLevel && entry.requiredLevel <= newLevel) return entry.id;
    }
    return std::nullopt;
}

}  // namespace slotserver
