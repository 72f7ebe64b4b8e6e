#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/auth/WorkTokenCache.h"
#include "server/core/Clock.h"
#include "server/core/ServerSettings.h"

namespace slotserver {

class Database;

// The token id a bearer header carries, or none when it is not one: however
// the client spaced or ordered the token's JSON, the same id.
std::optional<std::string> BearerTokenId(std::string_view authorization);

// Sessions: token pairs of a 128-bit work token and a 128-bit refresh token,
// kept only as hashes. What a token pair answer looks like on the wire is the
// Base64 of {"workToken":{"id","valid"},"refreshToken":{"id","valid"}}; a
// bearer header carries the Base64 of one {"id","valid"} object. Whatever
// "valid" a client sends back, only the server's own expiry counts.
class TokenService {
public:
    TokenService(Database& db, const ServerSettings& settings, const Clock& clock, WorkTokenCache& sessions);

    // "Basic <credentials>" → a new device account and its first pair.
    // Throws ApiError 401 when the credentials are not the configured ones.
    std::string IssueForNewAccount(std::string_view authorization);
    // "Bearer <refresh token>" → a new pair for the same account; the old pair
    // stops working. Succeeds once per refresh token, however many try at once.
    std::string Refresh(std::string_view authorization);
    // "Bearer <work token>" → the account it belongs to; ApiError 401 otherwise.
    int64_t Authenticate(std::string_view authorization);

private:
    std::string IssuePair(int64_t accountId, int64_t now);

    Database& _db;
    const ServerSettings& _settings;
    const Clock& _clock;
    WorkTokenCache& _sessions;
};

}  // namespace slotserver
