/*
 * Serves the slot list, slot records, last results and spins. Spin resolves the machine, then
 * takes one of two paths: SpinLocked does everything in a single write, while TrySpin reads,
 * computes with Play outside any transaction and writes through Store, starting over from a fresh
 * read if the machine state moved. Both paths look for a kept answer to the request key before
 * playing, and keep the new one in the write that stores the spin. Result JSON is stored without
 * player fields; WithPlayerFields adds them as each answer is built.
 */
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
#include "server/storage/SpinRows.h"
#include "server/storage/StorageError.h"

namespace slotserver {

namespace {

// Adds the account's balance, level and experience to a result object as the
// machines write it (compact JSON without these members). Appended as text:
// every spin's answer would otherwise parse a kilobyte of JSON only to
// serialise it again.
std::string WithPlayerFields(std::string result, const Account& account, std::optional<int> newSlotId) {
    // Only the outer braces are checked; the text between them is taken as it is.
    if (result.size() < 2 || result.front() != '{' || result.back() != '}') {
        throw std::runtime_error("a spin result that is not a JSON object");
    }
    result.pop_back();
    // An empty object needs no comma: `{}` is down to `{`, size 1, by now, while `{"win":5}` is
    // down to `{"win":5` and gets one before the balance.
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

// The result holds references to the settings entry and the catalogue's machine, not copies, so it
// must not outlive them.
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
        // The stored result has no player fields, so the answer carries the balance and level of
        // now, not those right after that spin.
        return WithPlayerFields(state.lastResult.value_or(active.machine.NeverPlayedLastSpinJson()), account,
                                std::nullopt);
    });
}

std::string SpinService::Spin(int64_t accountId, int slotId, int bet, const RequestKey& key) {
    const ActiveMachine active = Require(slotId);
    if (_db.SharedByProcesses()) return SpinLocked(accountId, active, bet, key);
    for (int attempt = 0; attempt < STALE_ATTEMPTS; ++attempt) {
        // No answer means the state was stale; the next attempt reads account, state and kept
        // answer anew.
        if (std::optional<std::string> answer = TrySpin(accountId, active, bet, key)) return std::move(*answer);
    }
    throw StorageError("the machine state kept changing under the spin");
}

std::string SpinService::SpinLocked(int64_t accountId, const ActiveMachine& active, int bet, const RequestKey& key) {
    return _db.Write([&] {
        // The account row stays locked to the end of the write.
        SpinRows::Found found =
            SpinRows(_db).Lock(accountId, active.entry.type, key.IsSet() ? std::optional(key.key) : std::nullopt);
        const Account account = RequireAccount(std::move(found.account));
        // Checked before Play, so a repeated request gets its first answer and is neither played
        // nor charged again.
        if (const auto repeated = KeptAnswers::Matching(key, std::move(found.kept))) return repeated->body;
        const MachineState& stored = found.state;
        std::variant<std::string, Played> play = Play(active, account, stored, bet);
        if (std::string* answer = std::get_if<std::string>(&play)) return std::move(*answer);
        const Played& played = std::get<Played>(play);
        // Play compares the balance with the requested bet, and for a standard spin only; this
        // compares it with what is really charged.
        if (played.charged > account.balance) return ShortMoney(account);
        // Under the lock the balance is the one read: the new rows need no
        // answer from the database, and travel with the COMMIT.
        Account after = account;
        // A balance of 1000 with 50 charged and 120 won becomes 1070.
        after.balance = account.balance - played.charged + played.output.win;
        BalanceRule::RequireWithinMaximum(after.balance);
        after.experience = account.experience + ExperienceOf(played);
        // Takes the larger of the two, so a stored level above what the experience gives is not
        // lowered.
        after.level = std::max(account.level, LevelRule::LevelFor(after.experience));
        after.lastAction = _clock.Now();
        Accounts(_db).Save(after);
        // No earlier spin count is passed, unlike in Store: the row lock already keeps other spins
        // of the account out.
        MachineStates(_db).SaveSpin(accountId, active.entry.type, StoredSpin(played, std::nullopt));
        std::string spun = Answer(played, account, after);
        KeptAnswers(_db, _clock).KeepLocked(key, 200, spun);
        return spun;
    });
}

std::optional<std::string> SpinService::TrySpin(int64_t accountId, const ActiveMachine& active, int bet,
                                                const RequestKey& key) {
    struct Before {
        Account account;
        MachineState stored;
        std::optional<RequestKeys::Answer> repeated;
    };
    const Before before = _db.Read([&] {
        return Before{RequireAccount(_db, accountId), MachineStates(_db).Find(accountId, active.entry.type),
                      KeptAnswers(_db, _clock).StoredFor(key)};
    });
    if (before.repeated) return before.repeated->body;
    std::variant<std::string, Played> play = Play(active, before.account, before.stored, bet);
    if (std::string* answer = std::get_if<std::string>(&play)) return std::move(*answer);
    const Played& played = std::get<Played>(play);

    std::optional<std::string> answer;
    try {
        answer = _db.Write([&]() -> std::optional<std::string> {
            const std::optional<Account> after = Store(accountId, active, before.account, before.stored, played);
            // No value here means the balance no longer covers the charge, and ends as SHORT_MONEY
            // below. A stale state leaves as an exception instead, because the balance change
            // already made must be rolled back.
            if (!after) return std::nullopt;
            std::string spun = Answer(played, before.account, *after);
            KeptAnswers(_db, _clock).Keep(key, 200, spun);
            return spun;
        });
    } catch (const StaleState&) {
        // To Spin, no value means try again.
        return std::nullopt;
    }
    if (!answer) return ShortMoney(RequireCurrentAccount(accountId));
    return answer;
}

std::variant<std::string, SpinService::Played> SpinService::Play(const ActiveMachine& active, const Account& account,
                                                                 const MachineState& stored, int bet) {
    const math::Machine& machine = active.machine;
    if (account.level < active.entry.requiredLevel) throw ApiError(400, "the machine needs a higher level");
    const math::Machine::NextSpin next = machine.PlanNextSpin(stored.state, bet);
    // Only a standard spin has the requested bet checked against the machine's list and the
    // balance. What is played afterwards is next.bet, the bet PlanNextSpin chose from the stored
    // state.
    if (next.standard) {
        const std::vector<int>& bets = machine.Model().bets;
        if (std::find(bets.begin(), bets.end(), bet) == bets.end()) throw ApiError(400, "the machine has no such bet");
        if (bet > account.balance) return ShortMoney(account);
    }
    Played played{{next.bet, stored.state, std::nullopt}, {}, 0};
    // A forced feature is applied to a standard spin only; free spins and other continued rounds
    // run without it.
    if (next.standard && stored.forced) played.input.forced = math::ParseFeature(*stored.forced);
    math::Random random = SpinGenerator();
    played.output = machine.Spin(played.input, random);
    played.charged = played.output.chargesBet ? played.input.bet : 0;
    return played;
}

std::optional<Account> SpinService::Store(int64_t accountId, const ActiveMachine& active, const Account& before,
                                          const MachineState& stored, const Played& played) {
    const math::SpinOutput& output = played.output;
    Accounts accounts(_db);
    const std::optional<Accounts::Progress> progress =
        accounts.ApplySpin(accountId, played.charged, output.win, ExperienceOf(played), _clock.Now());
    if (!progress) return std::nullopt;  // the balance fell meanwhile: spin nothing
    BalanceRule::RequireWithinMaximum(progress->balance);  // throwing rolls the spin back
    // Fields other than balance, experience and level are as read before the spin. The copy feeds
    // the answer and is not saved whole, which could overwrite changes made meanwhile.
    Account account = before;
    account.balance = progress->balance;
    account.experience = progress->experience;
    // If the row says level 4 and the new experience gives 5, SetLevel writes 5; with equal levels
    // that write is skipped.
    account.level = std::max(progress->level, LevelRule::LevelFor(progress->experience));
    if (account.level != progress->level) accounts.SetLevel(accountId, account.level);

    // The spin count read with the state acts as its version: the save is refused when another
    // spin has moved it on.
    const bool saved = MachineStates(_db).SaveSpin(accountId, active.entry.type, StoredSpin(played, stored.spins));
    if (!saved) throw StaleState();  // undoes the balance change as well
    return account;
}

// Charged 50 at 2 per coin gives 100; a spin that charges nothing gives 0.
int64_t SpinService::ExperienceOf(const Played& played) const { return played.charged * _settings.experiencePerCoin; }

MachineStates::Spin SpinService::StoredSpin(const Played& played, std::optional<int64_t> previousSpins) {
    const math::SpinOutput& output = played.output;
    return {output.state,
            output.resultJson,
            output.nextMode == math::MODE_BONUS,
            played.input.forced.has_value(),
            played.charged,
            output.win,
            previousSpins};
}

std::string SpinService::Answer(const Played& played, const Account& before, const Account& after) const {
    return WithPlayerFields(played.output.resultJson, after, NewlyUnlockedSlot(before.level, after.level));
}

math::Random SpinService::SpinGenerator() {
    // Held for one draw only; the spin then uses its own generator without the lock.
    std::lock_guard lock(_randomMutex);
    return math::Random(_random.Next());
}

std::string SpinService::ShortMoney(const Account& account) {
    return WithPlayerFields(R"({"type":"SHORT_MONEY","win":0})", account, std::nullopt);
}

Account SpinService::RequireCurrentAccount(int64_t accountId) {
    return _db.Read([&] { return RequireAccount(_db, accountId); });
}

// Looks for a required level above the old one and up to the new one. Going from 4 to 6 with
// machines at 5 and 6 returns whichever the settings list first; an unchanged level returns none.
std::optional<int> SpinService::NewlyUnlockedSlot(int oldLevel, int newLevel) const {
    for (const MachineEntry& entry : _settings.machines) {
        if (entry.requiredLevel > oldLevel && entry.requiredLevel <= newLevel) return entry.id;
    }
    return std::nullopt;
}

}  // namespace slotserver
