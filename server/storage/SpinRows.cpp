#include "server/storage/SpinRows.h"

#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "server/storage/MachineStates.h"

namespace slotserver {

namespace {

// The account's columns first, as Accounts::FromRow reads them.
constexpr int STATE_COLUMN = 15;
constexpr int ANSWER_COLUMN = 20;

std::string ReadSql() {
    return std::string("SELECT a.*, ") + MachineStates::STATE_COLUMNS + ", " + RequestKeys::ANSWER_COLUMNS +
        " FROM (SELECT " + Accounts::COLUMNS +
        " FROM accounts WHERE id = ?1) AS a LEFT JOIN machine_states AS m ON m.account_id = a.id AND m.machine = ?2 "
        "LEFT JOIN request_keys AS k ON k.account_id = a.id AND k.request_key = ?3";
}

}  // namespace

SpinRows::Found SpinRows::Lock(int64_t accountId, const std::string& machine, const std::optional<std::string>& key) {
    // The lock is a statement of its own, sent with the read: the read starts
    // once the lock is held, with a snapshot of its own that holds what the
    // account's last writer committed. A read that locked the account itself
    // would see that writer's account row but its older machine state and
    // keys, from a snapshot taken before it waited. A database without row
    // locks writes one transaction at a time.
    if (const std::string_view rowLock = _db.RowLock(); !rowLock.empty()) {
        _db.Prepare(std::string("SELECT id FROM accounts WHERE id = ?1") + std::string(rowLock))
            .Bind(1, accountId)
            .Run();
    }
    static const std::string read = ReadSql();
    Statement& select = _db.Prepare(read);
    select.Bind(1, accountId).Bind(2, machine).BindOptional(3, key);
    Found found;
    if (!select.Step()) return found;
    found.account = Accounts::FromRow(select);
    found.state = MachineStates::FromRow(select, STATE_COLUMN);
    found.kept = RequestKeys::FromRow(select, ANSWER_COLUMN);
    return found;
}

}  // namespace slotserver
