#include "server/game/SpinService.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "server/core/ApiError.h"
#include "server/game/AccountLookup.h"
#include "server/game/BalanceRule.h"
#include "server/game/KeptAnswers.h"
#include "server/game/LevelRule.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "server/storage/MachineStates.h"
#include "server/storage/StorageError.h"

namespace slotserver {

namespace {

// Adds the account's balance, level and experience to a result object as the
// machines write it (compact JSON without these members). Appended as text:
// every spin's answer would otherwise parse a kilobyte of JSON only to
// serialise it again.
std::string WithPlayerFields(std::string result, const Account& account, std::optional<int> newSlotId) {
    if (result.size() < 2 || result.front() != '{' || result.back() != '}') {
        throw std::runtime_error("a spin result that is not a JSON object");
    }
    result.pop_back();
    if (result.size() > 1) result += ',';
    result += "\"balance\":" + std::to_string(account.balance) + ",\"playerLevel\":" + std::to_string(account.level) +
        ",\"exp\":" + std::to_string(account.experience) +
        ",\"newSlotId\":" + (newSlotId ? std::to_string(*newSlotId) : "null") + "}";
    return result;
}

}  // namespace

SpinService::SpinService(Database& db, const ServerSettings& settings, const Clock& clock,
                         const math::PendingCatalog& catalog, math::Random& random)
    : _db(db), _settings(settings), _clock(clock), _catalog(catalog), _random(random) {}

std::string SpinService::SlotList() const {
    const math::MachineCatalog& catalog = _catalog.Get();
    nlohmann::json slots = nlohmann::json::array();
    for (const MachineEntry& entry : _settings.machines) {
        slots.push_back({{"id", entry.id},
                         {"active", catalog.Find(entry.type) != nullptr},
                         {"type", entry.type},
                         {"name", entry.name},
                         {"requiredLevel", entry.requiredLevel}});
    }
    return slots.dump();
}

SpinService::ActiveMachine SpinService::Require(int slotId) const {
    const MachineEntry* entry = _settings.FindMachine(slotId);
    if (!entry) throw ApiError(404, "no such machine");
    const math::Machine* machine = _catalog.Get().Find(entry->type);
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
        return WithPlayerFields(state.lastResult.value_or(active.machine.NeverPlayedLastSpinJson()), account,
                                std::nullopt);
    });
}

std::string SpinService::Spin(int64_t accountId, int slotId, int bet, const RequestKey& key) {
    const ActiveMachine active = Require(slotId);
    std::lock_guard accountLock(_accountLocks.For(accountId));
    for (int attempt = 0; attempt < STALE_ATTEMPTS; ++attempt) {
        if (std::optional<std::string> answer = TrySpin(accountId, active, bet, key)) return std::move(*answer);
    }
    throw StorageError("the machine state kept changing under the spin");
}

std::optional<std::string> SpinService::TrySpin(int64_t accountId, const ActiveMachine& active, int bet,
                                                const RequestKey& key) {
    const math::Machine& machine = active.machine;
    const std::string& type = active.entry.type;
    struct StaleState {};

    struct Before {
        Account account;
        MachineState stored;
        std::optional<RequestKeys::Answer> repeated;
    };
    const Before before = _db.Read([&] {
        return Before{RequireAccount(_db, accountId), MachineStates(_db).Find(accountId, type),
                      KeptAnswers(_db, _clock).StoredFor(key)};
    });
    if (before.repeated) return before.repeated->body;
    if (before.account.level < active.entry.requiredLevel) throw ApiError(400, "the machine needs a higher level");
    const math::Machine::NextSpin next = machine.PlanNextSpin(before.stored.state, bet);
    if (next.standard) {
        const std::vector<int>& bets = machine.Model().bets;
        if (std::find(bets.begin(), bets.end(), bet) == bets.end()) throw ApiError(400, "the machine has no such bet");
        if (bet > before.account.balance) return ShortMoney(before.account);
    }
    math::SpinInput input{next.bet, before.stored.state, std::nullopt};
    if (next.standard && before.stored.forced) input.forced = math::ParseFeature(*before.stored.forced);
    math::Random random = SpinGenerator();
    const math::SpinOutput output = machine.Spin(input, random);
    const int64_t charged = output.chargesBet ? input.bet : 0;

    const int64_t now = _clock.Now();
    std::optional<std::string> answer;
    try {
        answer = _db.Write([&]() -> std::optional<std::string> {
            Accounts accounts(_db);
            const std::optional<Accounts::Progress> progress =
                accounts.ApplySpin(accountId, charged, output.win, charged * _settings.experiencePerCoin, now);
            if (!progress) return std::nullopt;  // the balance fell meanwhile: spin nothing
            BalanceRule::RequireWithinMaximum(progress->balance);  // throwing rolls the spin back
            Account account = before.account;
            account.balance = progress->balance;
            account.experience = progress->experience;
            account.level = std::max(progress->level, LevelRule::LevelFor(progress->experience));
            if (account.level != progress->level) accounts.SetLevel(accountId, account.level);

            const bool saved =
                MachineStates(_db).SaveSpin(accountId, type,
                                            {output.state, output.resultJson, output.nextMode == math::MODE_BONUS,
                                             input.forced.has_value(), charged, output.win, before.stored.spins});
            if (!saved) throw StaleState();  // undoes the balance change as well
            std::string spun =
                WithPlayerFields(output.resultJson, account, NewlyUnlockedSlot(before.account.level, account.level));
            KeptAnswers(_db, _clock).Keep(key, 200, spun);
            return spun;
        });
    } catch (const StaleState&) {
        return std::nullopt;
    }
    if (!answer) return ShortMoney(RequireCurrentAccount(accountId));
    return answer;
}

math::Random SpinService::SpinGenerator() {
    std::lock_guard lock(_randomMutex);
    return math::Random(_random.Next());
}

std::string SpinService::ShortMoney(const Account& account) {
    return WithPlayerFields(R"({"type":"SHORT_MONEY","win":0})", account, std::nullopt);
}

Account SpinService::RequireCurrentAccount(int64_t accountId) {
    return _db.Read([&] { return RequireAccount(_db, accountId); });
}

std::optional<int> SpinService::NewlyUnlockedSlot(int oldLevel, int newLevel) const {
    for (const MachineEntry& entry : _settings.machines) {
        if (entry.requiredLevel > oldLevel && entry.requiredLevel <= newLevel) return entry.id;
    }
    return std::nullopt;
}

}  // namespace slotserver
