#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/storage/Account.h"
#include "server/storage/MachineState.h"
#include "server/storage/RequestKeys.h"

namespace slotserver {

class Database;

// What a spin under its account's row lock reads, in one exchange with the
// database: the account, its state on one machine and the answer kept under
// the request's key. Runs inside the caller's Write.
class SpinRows {
public:
    struct Found {
        std::optional<Account> account;
        MachineState state;
        std::optional<RequestKeys::Answer> kept;
    };

    explicit SpinRows(Database& db) : _db(db) {}

    // Locks the account's row to the end of the Write, then reads; no key
    // reads no kept answer.
    Found Lock(int64_t accountId, const std::string& machine, const std::optional<std::string>& key);

private:
    Database& _db;
};

}  // namespace slotserver
