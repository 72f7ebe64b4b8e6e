#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/storage/Account.h"

namespace slotserver {

class Database;
class Statement;

// Account rows. Each call runs inside the caller's transaction; inside a
// Write, the rows Find and FindBySocialUser read stay locked until it ends.
class Accounts {
public:
    // The stored fields in the order FromRow reads them.
    static constexpr const char* COLUMNS =
        "id, name, email, balance, gems, vip, level, experience, next_reward, real_price_type, hard_price_type, "
        "first_purchase, last_action, social_user_id, social_token";

    explicit Accounts(Database& db) : _db(db) {}

    // The account in the first columns of `row`, as COLUMNS lists them.
    static Account FromRow(const Statement& row);

    // Inserts `account` (its id is ignored) and returns the new id.
    int64_t Create(const Account& account);
    std::optional<Account> Find(int64_t id);
    std::optional<Account> FindBySocialUser(const std::string& socialUserId);
    // The account created last, for the operators' "latest".
    std::optional<int64_t> LatestId();
    void Save(const Account& account);
    struct Progress {
        int64_t balance = 0;
        int64_t experience = 0;
        int level = 1;
    };
    // Credits `win`, charges `charged` and adds `experience`, in one
    // statement that touches only these columns; none when the balance does
    // not cover `charged`.
    std::optional<Progress> ApplySpin(int64_t accountId, int64_t charged, int64_t win, int64_t experience, int64_t now);
    void SetLevel(int64_t accountId, int level);

private:
    Database& _db;
};

}  // namespace slotserver
