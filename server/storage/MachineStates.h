#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/MachineState.h"

namespace slotserver {

class Database;

// Per account and machine (keyed by the machine's type name): feature state,
// forced feature and last result; and the log of every spin.
class MachineStates {
public:
    struct SpinRecord {
        int64_t accountId = 0;
        std::string machine;
        std::string mode;
        int64_t bet = 0;
        bool charged = false;
        int64_t win = 0;
        int64_t balance = 0;
        int64_t time = 0;
    };

    struct Summary {
        std::string machine;
        std::optional<std::string> forced;
        bool bonusPending = false;
        int64_t spins = 0;
    };

    explicit MachineStates(Database& db) : _db(db) {}

    MachineState Find(int64_t accountId, const std::string& machine);
    void Save(int64_t accountId, const std::string& machine, const MachineState& state);
    // The type of a machine whose bonus game this account has still to play.
    std::optional<std::string> PendingBonusMachine(int64_t accountId);
    // A spin's new feature state and result; clears the forced feature when
    // the spin used it, and keeps one an operator set meanwhile otherwise.
    void SaveSpin(int64_t accountId, const std::string& machine, const std::string& state,
                  const std::string& lastResult, bool bonusPending, bool usedForced);
    void LogSpin(const SpinRecord& spin);
    // For the operators: each machine the account has a state on, by type.
    std::vector<Summary> Summaries(int64_t accountId);

private:
    Database& _db;
};

}  // namespace slotserver
