#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/MachineState.h"

namespace slotserver {

class Database;
class Statement;

// Per account and machine (keyed by the machine's type name): feature state,
// forced feature, last result, and how many spins charged and paid how much.
class MachineStates {
public:
    // What one spin stores.
    struct Spin {
        std::string state;
        std::string lastResult;
        bool bonusPending = false;
        bool usedForced = false;
        int64_t charged = 0;  // coins the spin took: its bet, or 0 for a free one
        int64_t win = 0;
        // The spin count of the state the spin was computed from; none: any.
        std::optional<int64_t> previousSpins;
    };

    struct Summary {
        std::string machine;
        std::optional<std::string> forced;
        bool bonusPending = false;
        int64_t spins = 0;
        int64_t charged = 0;
        int64_t won = 0;
    };

    static constexpr const char* STATE_COLUMNS = "state, forced, last_result, bonus_pending, spins";

    explicit MachineStates(Database& db) : _db(db) {}

    MachineState Find(int64_t accountId, const std::string& machine);
    // The state in the five columns of `row` from `first` on (STATE_COLUMNS);
    // the never-played one when they are NULL, as a left join leaves them.
    static MachineState FromRow(const Statement& row, int first);
    void Save(int64_t accountId, const std::string& machine, const MachineState& state);
    // The type of a machine whose bonus game this account has still to play.
    std::optional<std::string> PendingBonusMachine(int64_t accountId);
    // A spin's new feature state and result, counted with its charge and
    // win in the same row; clears the forced feature when the spin used it,
    // and keeps one an operator set meanwhile otherwise. False, and nothing
    // saved, when another spin has changed the state since `previousSpins`.
    bool SaveSpin(int64_t accountId, const std::string& machine, const Spin& spin);
    // For the operators: each machine the account has a state on, by type.
    std::vector<Summary> Summaries(int64_t accountId);

private:
    Database& _db;
};

}  // namespace slotserver
