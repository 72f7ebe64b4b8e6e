/*
 * Issues, rotates and checks bearer tokens, with the database holding the pairs and a cache
 * sparing repeated work-token lookups. Both ways of getting a pair end in IssuePair inside a
 * database write. Authenticate asks the cache first and reads the database on a miss. Refresh
 * clears the account's cache entries after its write, so a replaced work token is not still
 * accepted from memory.
 */
#include "server/auth/TokenService.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "server/auth/Crypto.h"
#include "server/core/ApiError.h"
#include "server/core/UtcTime.h"
#include "server/game/KeptAnswers.h"
#include "server/game/NewAccount.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "server/storage/TokenPairs.h"

namespace slotserver {

namespace {

constexpr std::size_t TOKEN_BYTES = 16;  // 128 bits
constexpr std::string_view BASIC = "Basic ";
constexpr std::string_view BEARER = "Bearer ";

ApiError Unauthorized(const char* why) { return ApiError(401, why); }

nlohmann::json TokenJson(const std::string& id, int64_t expires) { return {{"id", id}, {"valid", FormatUtc(expires)}}; }

}  // namespace

std::optional<std::string> BearerTokenId(std::string_view authorization) {
    if (!authorization.starts_with(BEARER)) return std::nullopt;
    const std::optional<std::string> decoded = crypto::Base64Decode(authorization.substr(BEARER.size()));
    if (!decoded) return std::nullopt;
    // With exceptions off, bad JSON yields a discarded value, which is_object rejects along with
    // arrays and bare strings.
    const nlohmann::json token = nlohmann::json::parse(*decoded, nullptr, false);
    if (!token.is_object()) return std::nullopt;
    const auto id = token.find("id");
    if (id == token.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) return std::nullopt;
    return id->get<std::string>();
}

TokenService::TokenService(Database& db, const ServerSettings& settings, const Clock& clock, WorkTokenCache& sessions)
    : _db(db), _settings(settings), _clock(clock), _sessions(sessions) {}

std::string TokenService::IssueForNewAccount(std::string_view authorization) {
    // The prefix test must come first: substr throws on a header shorter than the prefix.
    if (!authorization.starts_with(BASIC) ||
        !crypto::ConstantTimeEquals(authorization.substr(BASIC.size()), _settings.clientCredentials)) {
        throw Unauthorized("unknown client credentials");
    }
    const int64_t now = _clock.Now();
    return _db.Write([&] {
        const int64_t accountId = Accounts(_db).Create(NewAccount(_settings, now));
        return IssuePair(accountId, now);
    });
}

std::string TokenService::Refresh(std::string_view authorization) {
    const std::optional<std::string> id = BearerTokenId(authorization);
    if (!id) throw Unauthorized("malformed refresh token");
    const std::string hash = crypto::Sha256Hex(*id);
    const int64_t now = _clock.Now();
    std::optional<int64_t> revokedAccount;
    std::optional<std::string> pair = _db.Write([&]() -> std::optional<std::string> {
        const std::optional<TokenPairs::Holder> holder = TokenPairs(_db).TakeByRefreshHash(hash);
        if (!holder) return std::nullopt;
        // Recorded before the expiry check, because the pair has been taken even when the token is
        // too old to earn a new one; the cache must drop it in both cases.
        revokedAccount = holder->accountId;
        if (holder->expires < now) return std::nullopt;
        return IssuePair(holder->accountId, now);
    });
    // Comes after the write: forgetting earlier would let a concurrent Authenticate read the old
    // pair and cache it again. It also precedes the throw, so a refusal clears the cache too.
    if (revokedAccount) _sessions.ForgetAccount(*revokedAccount);
    if (!pair) throw Unauthorized("unknown, used or expired refresh token");
    return *pair;
}

int64_t TokenService::Authenticate(std::string_view authorization) {
    const std::optional<std::string> id = BearerTokenId(authorization);
    if (!id) throw Unauthorized("missing or malformed work token");
    const std::string hash = crypto::Sha256Hex(*id);
    const int64_t now = _clock.Now();
    std::optional<WorkTokenCache::Entry> session = _sessions.Find(hash);
    if (!session) {
        // Taken before the read, so that Remember can tell when a ForgetAccount came in between
        // and the holder just read may be stale.
        const uint64_t generation = _sessions.Generation();
        const std::optional<TokenPairs::Holder> holder =
            _db.ReadOne([&] { return TokenPairs(_db).FindByWorkHash(hash); });
        if (holder) {
            session = WorkTokenCache::Entry{holder->accountId, holder->expires};
            _sessions.Remember(hash, *session, generation);
        }
    }
    // Cached and freshly read sessions pass the same expiry test. A token expiring at 4600 still
    // works at 4600 and fails at 4601.
    if (!session || session->expires < now) throw Unauthorized("unknown or expired work token");
    return session->accountId;
}

// Runs inside the caller's Write, since it changes stored pairs. The plain ids leave only in the
// returned answer; the table gets their hashes, so a lost answer cannot be rebuilt.
std::string TokenService::IssuePair(int64_t accountId, int64_t now) {
    TokenPairs pairs(_db);
    pairs.DeleteExpired(now);
    KeptAnswers(_db, _clock).ForgetOld(accountId);
    const std::string workId = crypto::RandomHex(TOKEN_BYTES);
    const std::string refreshId = crypto::RandomHex(TOKEN_BYTES);
    const int64_t workExpires = now + _settings.workTokenSeconds;
    const int64_t refreshExpires = now + _settings.refreshTokenSeconds;
    pairs.Insert(accountId, crypto::Sha256Hex(workId), workExpires, crypto::Sha256Hex(refreshId), refreshExpires);
    const nlohmann::json answer = {{"workToken", TokenJson(workId, workExpires)},
                                   {"refreshToken", TokenJson(refreshId, refreshExpires)}};
    return crypto::Base64Encode(answer.dump());
}

}  // namespace slotserver
