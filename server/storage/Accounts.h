#pragma once

#include <optional>
#include <string>

#include "server/storage/Account.h"

namespace slotserver {

class Database;

// Account rows. Each call runs inside the caller's transaction.
class Accounts {
public:
    explicit Accounts(Database& db) : _db(db) {}

    // Inserts `account` (its id is ignored) and returns the new id.
    int64_t Create(const Account& account);
    std::optional<Account> Find(int64_t id);
    std::optional<Account> FindBySocialUser(const std::string& socialUserId);
    // The account created last, for the operators' "latest".
    std::optional<int64_t> LatestId();
    void Save(const Account& account);

private:
    Database& _db;
};

}  // namespace slotserver
