#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace slotserver {

class Database;

// The answers of requests that carried an Idempotency-Key, kept per account
// so that a repeated request gets the first answer instead of a second run.
// Each call runs inside the caller's transaction.
class RequestKeys {
public:
    struct Answer {
        std::string requestHash;  // of the method, path and body the key was first sent with
        int status = 0;
        std::string body;
    };

    explicit RequestKeys(Database& db) : _db(db) {}

    std::optional<Answer> Find(int64_t accountId, const std::string& key);
    // False, storing nothing, when the key is already stored: a request with
    // the same key committed first.
    bool Insert(int64_t accountId, const std::string& key, const Answer& answer, int64_t now);
    // Forgets the account's keys stored before `before`.
    void DeleteOlderThan(int64_t accountId, int64_t before);

private:
    Database& _db;
};

}  // namespace slotserver
