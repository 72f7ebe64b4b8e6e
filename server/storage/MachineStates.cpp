/*
 * Keeps one row per account and machine, read by Find and written by Save or SaveSpin. Find takes
 * no row lock; instead, a spin hands the count it read back to SaveSpin as previousSpins, and the
 * write goes through only if the stored count still matches. Save neither checks nor changes that
 * count or the totals.
 */
#include "server/storage/MachineStates.h"

#include "server/storage/Database.h"

namespace slotserver {

MachineState MachineStates::Find(int64_t accountId, const std::string& machine) {
    Statement& select = _db.Prepare(
        "SELECT state, forced, last_result, bonus_pending, spins FROM machine_states WHERE account_id = ?1 AND "
        "machine = ?2");
    select.Bind(1, accountId).Bind(2, machine);
    // No row reads as the default state, with a spin count of 0.
    if (!select.Step()) return {};
    return FromRow(select, 0);
}

MachineState MachineStates::FromRow(const Statement& row, int first) {
    // The state column alone decides: a played machine has text there, while a left join without a
    // match leaves NULL.
    if (row.IsNull(first)) return {};
    MachineState found;
    found.state = row.Text(first);
    found.forced = row.OptionalText(first + 1);
    found.lastResult = row.OptionalText(first + 2);
    found.bonusPending = row.Int(first + 3) != 0;
    found.spins = row.Int(first + 4);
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

bool MachineStates::SaveSpin(int64_t accountId, const std::string& machine, const Spin& spin) {
    // A first spin inserts the row with a count of 1. After that the WHERE decides: with
    // previousSpins 7 and a stored count of 7 the row moves to 8, but if another spin already made
    // it 8, nothing is updated and no row is returned. Two first spins that both started from 0
    // end the same way, as the second finds 1.
    Statement& upsert = _db.Prepare(
        "INSERT INTO machine_states AS m(account_id, machine, state, forced, last_result, bonus_pending, spins, "
        "charged_total, win_total) VALUES(?1, ?2, ?3, NULL, ?4, ?5, 1, ?7, ?8) "
        "ON CONFLICT(account_id, machine) DO UPDATE SET state = ?3, last_result = ?4, bonus_pending = ?5, "
        "forced = CASE WHEN ?6 THEN NULL ELSE m.forced END, spins = m.spins + 1, "
        "charged_total = m.charged_total + ?7, win_total = m.win_total + ?8 "
        "WHERE m.spins = coalesce(?9, m.spins) RETURNING 1");
    upsert.Bind(1, accountId)
        .Bind(2, machine)
        .Bind(3, spin.state)
        .Bind(4, spin.lastResult)
        .Bind(5, int64_t{spin.bonusPending})
        .Bind(6, int64_t{spin.usedForced})
        .Bind(7, spin.charged)
        .Bind(8, spin.win);
    if (!spin.previousSpins) {
        // With NULL, coalesce compares the stored count with itself, so the condition holds.
        upsert.BindNull(9).Run();  // saved whatever the state
        return true;
    }
    upsert.Bind(9, *spin.previousSpins);
    // RETURNING yields a row only if the insert or update took place, so the first step tells
    // whether the spin was saved.
    const bool saved = upsert.Step();
    upsert.Run();
    return saved;
}

std::optional<std::string> MachineStates::PendingBonusMachine(int64_t accountId) {
    // Ordering by machine makes the choice repeatable when several bonus games are pending.
    Statement& select = _db.Prepare(
        "SELECT machine FROM machine_states WHERE account_id = ?1 AND bonus_pending <> 0 ORDER BY machine LIMIT 1");
    select.Bind(1, accountId);
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

std::vector<MachineStates::Summary> MachineStates::Summaries(int64_t accountId) {
    Statement& select =
        _db.Prepare("SELECT machine, forced, bonus_pending, spins, charged_total, win_total FROM machine_states "
                    "WHERE account_id = ?1 ORDER BY machine");
    select.Bind(1, accountId);
    std::vector<Summary> summaries;
    while (select.Step()) {
        // The values follow the order of Summary's fields, which the SELECT list has to match.
        summaries.push_back(
            {select.Text(0), select.OptionalText(1), select.Int(2) != 0, select.Int(3), select.Int(4), select.Int(5)});
    }
    return summaries;
}

}  // namespace slotserver
