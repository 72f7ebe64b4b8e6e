#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "server/core/Clock.h"
#include "server/core/ServerSettings.h"
#include "server/game/RequestKey.h"
#include "server/math/PendingCatalog.h"
#include "server/math/Random.h"
#include "server/math/SpinInput.h"
#include "server/math/SpinOutput.h"
#include "server/storage/Account.h"
#include "server/storage/MachineState.h"
#include "server/storage/MachineStates.h"

namespace slotserver {

class Database;

// The slot list, slot records, last spins and spins. A spin is one write
// transaction of two rows, the account's and its machine state's: bet, win,
// balance, level, experience, feature state, forced feature, last result and
// the machine's spin counters commit together or not at all. A standard spin
// charges its bet and adds it to the experience; free spins, respins and
// bonus rounds cost nothing and earn no experience.
//
// On a database of this process alone, the mathematics runs before the write
// transaction, so that the writing thread holds its transaction only for the
// writes and other accounts' spins are computed meanwhile; the write applies
// the spin to the balance as it is then, so other changes of the balance in
// between (a purchase, an operator) are kept, and checks that the feature
// state is still the one the spin was computed from: when another spin of the
// account got there first, the spin is computed again from the state that one
// left. The requests of one player come one after another (the HTTP layer's
// player queues), so this is rare. On a database several processes share, a
// spin is one write transaction that first locks the account's row and then
// reads, computes and writes: spins of one account from any number of
// processes wait for each other there instead of computing in vain.
class SpinService {
public:
    // How many times a spin is computed again before it gives up.
    static constexpr int STALE_ATTEMPTS = 100;

    // What needs a machine waits until the catalogue is made; a catalogue
    // that could not be made fails it (an internal error to the client).
    SpinService(Database& db, const ServerSettings& settings, const Clock& clock, const math::PendingCatalog& catalog,
                math::Random& random);

    std::string SlotList() const;
    // ApiError 404 for an unknown machine or one without a model.
    std::string SlotRecord(int slotId) const;
    std::string LastSpin(int64_t accountId, int slotId);
    // ApiError 400 for a bet the machine does not offer or a machine above the
    // player's level. A standard bet above the balance answers "SHORT_MONEY"
    // and changes nothing.
    std::string Spin(int64_t accountId, int slotId, int bet, const RequestKey& key = {});

private:
    struct ActiveMachine {
        const MachineEntry& entry;
        const math::Machine& machine;
    };

    // What a spin played, before it is stored.
    struct Played {
        math::SpinInput input;
        math::SpinOutput output;
        int64_t charged = 0;
    };
    // The state a spin was computed from changed before its write.
    struct StaleState {};

    ActiveMachine Require(int slotId) const;
    // The whole spin under the account's row lock.
    std::string SpinLocked(int64_t accountId, const ActiveMachine& active, int bet, const RequestKey& key);
    // The spin's answer, or none when the state it was computed from changed
    // before its write.
    std::optional<std::string> TrySpin(int64_t accountId, const ActiveMachine& active, int bet, const RequestKey& key);
    // The spin from `account` and `stored`, or the answer of one that changes
    // nothing (SHORT_MONEY).
    std::variant<std::string, Played> Play(const ActiveMachine& active, const Account& account,
                                           const MachineState& stored, int bet);
    // Writes what `played` did inside the caller's Write: the account after
    // it, or none when the balance no longer covers the bet. StaleState when
    // the feature state is no longer `stored`.
    std::optional<Account> Store(int64_t accountId, const ActiveMachine& active, const Account& before,
                                 const MachineState& stored, const Played& played);
    // What the spin adds to the experience: its charged bet times experiencePerCoin.
    int64_t ExperienceOf(const Played& played) const;
    static MachineStates::Spin StoredSpin(const Played& played, std::optional<int64_t> previousSpins);
    std::string Answer(const Played& played, const Account& before, const Account& after) const;
    // A standard bet above the balance: nothing spun and nothing stored; the
    // answer says so with the account's balance, and carries nothing of an
    // earlier spin.
    static std::string ShortMoney(const Account& account);
    Account RequireCurrentAccount(int64_t accountId);
    std::optional<int> NewlyUnlockedSlot(int oldLevel, int newLevel) const;
    // A generator for one spin, seeded from the shared one: the spin's
    // mathematics runs unlocked, and --seed still reproduces a run.
    math::Random SpinGenerator();

    Database& _db;
    const ServerSettings& _settings;
    const Clock& _clock;
    const math::PendingCatalog& _catalog;
    math::Random& _random;
    std::mutex _randomMutex;  // guards _random, which seeds every spin's own generator
};

}  // namespace slotserver
