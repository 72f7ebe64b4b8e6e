/*
 * Stores pairs of token hashes by account and finds them by either hash. Looking up a work token
 * leaves its pair in place, while taking a refresh token deletes the whole pair, so the work token
 * beside it ends too. Neither compares the expiry with the clock: the caller has to check the
 * returned time.
 */
#include "server/storage/TokenPairs.h"

#include "server/storage/Database.h"

namespace slotserver {

void TokenPairs::Insert(int64_t accountId, const std::string& workHash, int64_t workExpires,
                        const std::string& refreshHash, int64_t refreshExpires) {
    _db.Prepare("INSERT INTO token_pairs(account_id, work_hash, work_expires, refresh_hash, refresh_expires) "
                "VALUES(?1, ?2, ?3, ?4, ?5)")
        .Bind(1, accountId)
        .Bind(2, workHash)
        .Bind(3, workExpires)
        .Bind(4, refreshHash)
        .Bind(5, refreshExpires)
        .Run();
}

std::optional<TokenPairs::Holder> TokenPairs::FindByWorkHash(const std::string& workHash) {
    Statement& select = _db.Prepare("SELECT account_id, work_expires FROM token_pairs WHERE work_hash = ?1");
    select.Bind(1, workHash);
    if (!select.Step()) return std::nullopt;
    // The expiry here is the work token's; TakeByRefreshHash fills the same field with the refresh
    // token's.
    return Holder{select.Int(0), select.Int(1)};
}

std::optional<TokenPairs::Holder> TokenPairs::TakeByRefreshHash(const std::string& refreshHash) {
    Statement& remove =
        _db.Prepare("DELETE FROM token_pairs WHERE refresh_hash = ?1 RETURNING account_id, refresh_expires");
    remove.Bind(1, refreshHash);
    if (!remove.Step()) return std::nullopt;
    // Copied before Run, which steps past the returned row.
    Holder holder{remove.Int(0), remove.Int(1)};
    remove.Run();
    return holder;
}

void TokenPairs::DeleteExpired(int64_t now) {
    // A pair stays while its refresh token lasts, even if its work token expired earlier. One that
    // expires exactly at `now` is kept.
    _db.Prepare("DELETE FROM token_pairs WHERE refresh_expires < ?1").Bind(1, now).Run();
}

void TokenPairs::MoveToAccount(int64_t fromAccount, int64_t toAccount) {
    _db.Prepare("UPDATE token_pairs SET account_id = ?2 WHERE account_id = ?1")
        .Bind(1, fromAccount)
        .Bind(2, toAccount)
        .Run();
}

}  // namespace slotserver
