/*
 * Stores the answer of a keyed request and finds it again when the key returns. Repeated opens its
 * own read, while the other database methods count on the caller's transaction.
 */
#include "server/game/KeptAnswers.h"

#include "server/core/ApiError.h"
#include "server/storage/Database.h"

namespace slotserver {

std::optional<RequestKeys::Answer> KeptAnswers::Repeated(const RequestKey& key) {
    if (!key.IsSet()) return std::nullopt;
    return _db.Read([&] { return StoredFor(key); });
}

std::optional<RequestKeys::Answer> KeptAnswers::StoredFor(const RequestKey& key) {
    if (!key.IsSet()) return std::nullopt;
    return Matching(key, RequestKeys(_db).Find(key.accountId, key.key));
}

std::optional<RequestKeys::Answer> KeptAnswers::Matching(const RequestKey& key,
                                                         std::optional<RequestKeys::Answer> stored) {
    // The same key with a different request hash is an error, not a repeat; an empty `stored`
    // passes through as a new key.
    if (stored && stored->requestHash != key.requestHash) {
        throw ApiError(422, "the Idempotency-Key was used for another request");
    }
    return stored;
}

void KeptAnswers::Keep(const RequestKey& key, int status, const std::string& body) {
    if (!key.IsSet()) return;
    // Throwing undoes the caller's changes along with the insert.
    if (!RequestKeys(_db).Insert(key.accountId, key.key, {key.requestHash, status, body}, _clock.Now())) throw Taken();
}

void KeptAnswers::KeepLocked(const RequestKey& key, int status, const std::string& body) {
    if (key.IsSet()) RequestKeys(_db).Add(key.accountId, key.key, {key.requestHash, status, body}, _clock.Now());
}

void KeptAnswers::ForgetOld(int64_t accountId) {
    // With now at 1000000, keys stored before 827200 go.
    RequestKeys(_db).DeleteOlderThan(accountId, _clock.Now() - KEEP_SECONDS);
}

}  // namespace slotserver
