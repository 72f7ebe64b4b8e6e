#include "server/storage/MachineStates.h"

#include "server/storage/Database.h"

namespace slotserver {

MachineState MachineStates::Find(int64_t accountId, const std::string& machine) {
    Statement& select = _db.Prepare(
        "SELECT state, forced, last_result, bonus_pending FROM machine_states WHERE account_id = ?1 AND machine = ?2");
    select.Bind(1, accountId).Bind(2, machine);
    MachineState found;
    if (select.Step()) {
        found.state = select.Text(0);
        found.forced = select.OptionalText(1);
        found.lastResult = select.OptionalText(2);
        found.bonusPending = select.Int(3) != 0;
    }
    return found;
}

void MachineStates::Save(int64_t accountId, const std::string& machine, const MachineState& state) {
    // An upsert updates the row in place, which keeps a spin's commit to the
    // pages it really changes.
    _db.Prepare(
           "INSERT INTO machine_states(account_id, machine, state, forced, last_result, bonus_pending) "
           "VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(account_id, machine) DO UPDATE SET state = ?3, forced = ?4, "
           "last_result = ?5, bonus_pending = ?6")
        .Bind(1, accountId)
        .Bind(2, machine)
        .Bind(3, state.state)
        .BindOptional(4, state.forced)
        .BindOptional(5, state.lastResult)
        .Bind(6, int64_t{state.bonusPending})
        .Run();
}

void MachineStates::SaveSpin(int64_t accountId, const std::string& machine, const std::string& state,
                             const std::string& lastResult, bool bonusPending, bool usedForced) {
    _db.Prepare(
           "INSERT INTO machine_states(account_id, machine, state, forced, last_result, bonus_pending) "
           "VALUES(?1, ?2, ?3, NULL, ?4, ?5) ON CONFLICT(account_id, machine) DO UPDATE SET state = ?3, "
           "last_result = ?4, bonus_pending = ?5, forced = CASE WHEN ?6 THEN NULL ELSE forced END")
        .Bind(1, accountId)
        .Bind(2, machine)
        .Bind(3, state)
        .Bind(4, lastResult)
        .Bind(5, int64_t{bonusPending})
        .Bind(6, int64_t{usedForced})
        .Run();
}

std::optional<std::string> MachineStates::PendingBonusMachine(int64_t accountId) {
    Statement& select = _db.Prepare(
        "SELECT machine FROM machine_states WHERE account_id = ?1 AND bonus_pending <> 0 ORDER BY machine LIMIT 1");
    select.Bind(1, accountId);
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

void MachineStates::LogSpin(const SpinRecord& spin) {
    _db.Prepare(
           "INSERT INTO spins(account_id, machine, mode, bet, charged, win, balance, time) "
           "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .Bind(1, spin.accountId)
        .Bind(2, spin.machine)
        .Bind(3, spin.mode)
        .Bind(4, spin.bet)
        .Bind(5, int64_t{spin.charged})
        .Bind(6, spin.win)
        .Bind(7, spin.balance)
        .Bind(8, spin.time)
        .Run();
}

std::vector<MachineStates::Summary> MachineStates::Summaries(int64_t accountId) {
    Statement& select = _db.Prepare(
        "SELECT m.machine, m.forced, m.bonus_pending, coalesce(c.spins, 0) FROM machine_states m LEFT JOIN "
        "(SELECT machine, count(*) AS spins FROM spins WHERE account_id = ?1 GROUP BY machine) c "
        "ON c.machine = m.machine WHERE m.account_id = ?1 ORDER BY m.machine");
    select.Bind(1, accountId);
    std::vector<Summary> summaries;
    while (select.Step()) {
        summaries.push_back({select.Text(0), select.OptionalText(1), select.Int(2) != 0, select.Int(3)});
    }
    return summaries;
}

}  // namespace slotserver
