#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace slotserver {

class Database;

// Redeemed store transactions: each transaction id belongs to the account that
// redeemed it first, for ever.
class Purchases {
public:
    struct Redemption {
        int64_t accountId = 0;
        std::string productId;
    };

    explicit Purchases(Database& db) : _db(db) {}

    std::optional<Redemption> Find(const std::string& transactionId);
    void Insert(const std::string& transactionId, int64_t accountId, const std::string& productId, int64_t time);

private:
    Database& _db;
};

}  // namespace slotserver
