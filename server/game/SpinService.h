#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "server/core/Clock.h"
#include "server/core/ServerSettings.h"
#include "server/game/AccountLocks.h"
#include "server/game/RequestKey.h"
#include "server/math/PendingCatalog.h"
#include "server/math/Random.h"
#include "server/storage/Account.h"
#include "server/storage/MachineState.h"

namespace slotserver {

class Database;

// The slot list, slot records, last spins and spins. A spin is one write
// transaction of two rows, the account's and its machine state's: bet, win,
// balance, level, experience, feature state, forced feature, last result and
// the machine's spin counters commit together or not at all. A standard spin
// charges its bet and adds it to the experience; free spins, respins and
// bonus rounds cost nothing and earn no experience.
//
// Spins of one account are serialised by an account lock held from reading
// the feature state to committing the new one; the mathematics runs before
// the write transaction, so the database's lock is held only for the writes
// and other accounts' spins are computed meanwhile. The write applies the
// spin to the balance as it is then, so other changes of the balance in
// between (a purchase, an operator) are kept. Several server processes over one
// database each hold their own account locks, so the write also checks that
// the feature state is still the one the spin was computed from; when another
// process's spin of the account got there first, the spin is computed again
// from the state that one left.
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

    ActiveMachine Require(int slotId) const;
    // The spin's answer, or none when the state it was computed from changed
    // before its write.
    std::optional<std::string> TrySpin(int64_t accountId, const ActiveMachine& active, int bet, const RequestKey& key);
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
    AccountLocks _accountLocks;
};

}  // namespace slotserver
