#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace slotserver {

class Database;
class Statement;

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

    static constexpr const char* ANSWER_COLUMNS = "request_hash, status, answer";

    std::optional<Answer> Find(int64_t accountId, const std::string& key);
    // The answer in the three columns of `row` from `first` on
    // (ANSWER_COLUMNS); none when they are NULL, as a left join leaves them.
    static std::optional<Answer> FromRow(const Statement& row, int first);
    // False, storing nothing, when the key is already stored: a request with
    // the same key committed first.
    bool Insert(int64_t accountId, const std::string& key, const Answer& answer, int64_t now);
    // Stores the answer without waiting for the database: a key stored
    // meanwhile fails the transaction, at its commit at the latest, as a
    // conflict that is tried again. For a caller that read the key under its
    // account's row lock, where that is rare.
    void Add(int64_t accountId, const std::string& key, const Answer& answer, int64_t now);
    // Forgets the account's keys stored before `before`.
    void DeleteOlderThan(int64_t accountId, int64_t before);

private:
    Database& _db;
};

}  // namespace slotserver
