#pragma once

#include <cstdint>
#include <optional>

#include "server/core/Clock.h"
#include "server/game/RequestKey.h"
#include "server/storage/RequestKeys.h"

namespace slotserver {

class Database;

// A request that changes money is applied once per key: the transaction that
// applies it stores its answer under the key, and a repeated key is answered
// from the store, changing nothing. Keys are kept at least KEEP_SECONDS: an
// account's older ones go when its tokens are renewed, hourly while it plays.
class KeptAnswers {
public:
    static constexpr int64_t KEEP_SECONDS = 2 * 24 * 3600;

    // Thrown by Keep when a request with the same key committed first: the
    // transaction rolls back, and the caller answers from the store.
    struct Taken {};

    KeptAnswers(Database& db, const Clock& clock) : _db(db), _clock(clock) {}

    // The stored answer of a key seen before, none for a new one (or no key).
    // ApiError 422 when the key came with another request.
    std::optional<RequestKeys::Answer> Repeated(const RequestKey& key);
    // The same inside the caller's transaction.
    std::optional<RequestKeys::Answer> StoredFor(const RequestKey& key);
    // `stored`, read for `key` by the caller: ApiError 422 when it is
    // another request's.
    static std::optional<RequestKeys::Answer> Matching(const RequestKey& key,
                                                       std::optional<RequestKeys::Answer> stored);
    // Inside the transaction that applies the request; nothing without a key.
    void Keep(const RequestKey& key, int status, const std::string& body);
    // The same, without waiting for the database, for a request that read
    // its key under the account's row lock: a key stored meanwhile all the
    // same fails the transaction as a conflict, and the request runs again.
    void KeepLocked(const RequestKey& key, int status, const std::string& body);
    // Inside the caller's transaction: the account's keys past KEEP_SECONDS go.
    void ForgetOld(int64_t accountId);

private:
    Database& _db;
    const Clock& _clock;
};

}  // namespace slotserver
