/*
 * Stores the answer given to a request under its account and key, so that a later request with the
 * same key can be matched to it. Find returns the stored hash with the answer. Add and Insert
 * write the same row but differ when the key is already taken.
 */
#include "server/storage/RequestKeys.h"

#include "server/storage/Database.h"

namespace slotserver {

std::optional<RequestKeys::Answer> RequestKeys::Find(int64_t accountId, const std::string& key) {
    Statement& select =
        _db.Prepare("SELECT request_hash, status, answer FROM request_keys WHERE account_id = ?1 AND request_key = ?2");
    select.Bind(1, accountId).Bind(2, key);
    if (!select.Step()) return std::nullopt;
    return FromRow(select, 0);
}

std::optional<RequestKeys::Answer> RequestKeys::FromRow(const Statement& row, int first) {
    // A NULL hash means there is no stored answer, as when a join found no match.
    if (row.IsNull(first)) return std::nullopt;
    return Answer{row.Text(first), static_cast<int>(row.Int(first + 1)), row.Text(first + 2)};
}

void RequestKeys::Add(int64_t accountId, const std::string& key, const Answer& answer, int64_t now) {
    // Without a conflict clause, a clash with a stored row is an error here, where Insert returns
    // false.
    _db.Prepare("INSERT INTO request_keys(account_id, request_key, request_hash, status, answer, created) "
                "VALUES(?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, accountId)
        .Bind(2, key)
        .Bind(3, answer.requestHash)
        .Bind(4, static_cast<int64_t>(answer.status))
        .Bind(5, answer.body)
        .Bind(6, now)
        .Run();
}

bool RequestKeys::Insert(int64_t accountId, const std::string& key, const Answer& answer, int64_t now) {
    // On a conflict nothing is written or returned, so Step is false and the earlier answer stays.
    Statement& insert =
        _db.Prepare("INSERT INTO request_keys(account_id, request_key, request_hash, status, answer, created) "
                    "VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO NOTHING RETURNING account_id");
    insert.Bind(1, accountId)
        .Bind(2, key)
        .Bind(3, answer.requestHash)
        .Bind(4, static_cast<int64_t>(answer.status))
        .Bind(5, answer.body)
        .Bind(6, now);
    const bool inserted = insert.Step();
    if (inserted) insert.Run();
    return inserted;
}

void RequestKeys::DeleteOlderThan(int64_t accountId, int64_t before) {
    // The bound is exclusive: with `before` at 1000, a key created at 999 goes and one from 1000
    // stays.
    _db.Prepare("DELETE FROM request_keys WHERE account_id = ?1 AND created < ?2")
        .Bind(1, accountId)
        .Bind(2, before)
        .Run();
}

}  // namespace slotserver
