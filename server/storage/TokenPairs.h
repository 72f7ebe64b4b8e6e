#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace slotserver {

class Database;

// Token pairs, kept only as SHA-256 hashes of their ids. Each call runs
// inside the caller's transaction.
class TokenPairs {
public:
    struct Holder {
        int64_t accountId = 0;
        int64_t expires = 0;
    };

    explicit TokenPairs(Database& db) : _db(db) {}

    void Insert(int64_t accountId, const std::string& workHash, int64_t workExpires, const std::string& refreshHash,
                int64_t refreshExpires);
    std::optional<Holder> FindByWorkHash(const std::string& workHash);
    // Deletes the pair of this refresh token and says whose it was. Only the
    // first of any number of callers gets an answer: the row is gone after it.
    std::optional<Holder> TakeByRefreshHash(const std::string& refreshHash);
    void DeleteExpired(int64_t now);
    // After a merge, the sessions of `fromAccount` go on as `toAccount`.
    void MoveToAccount(int64_t fromAccount, int64_t toAccount);

private:
    Database& _db;
};

}  // namespace slotserver
