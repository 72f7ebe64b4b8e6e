#include "server/game/KeptAnswers.h"

#include "server/core/ApiError.h"
#include "server/storage/Database.h"

namespace slotserver {

std::optional<RequestKeys::Answer> KeptAnswers::Repeated(const RequestKey& key) {
    if (!key.IsSet()) return std::nullopt;
    std::optional<RequestKeys::Answer> stored = _db.Read([&] { return RequestKeys(_db).Find(key.accountId, key.key); });
    if (stored && stored->requestHash != key.requestHash) {
        throw ApiError(422, "the Idempotency-Key was used for another request");
    }
    return stored;
}

void KeptAnswers::Keep(const RequestKey& key, int status, const std::string& body) {
    if (!key.IsSet()) return;
    const int64_t now = _clock.Now();
    RequestKeys keys(_db);
    keys.DeleteOlderThan(key.accountId, now - KEEP_SECONDS);
    if (!keys.Insert(key.accountId, key.key, {key.requestHash, status, body}, now)) throw Taken();
}

}  // namespace slotserver
