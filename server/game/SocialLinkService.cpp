/*
 * Ties game accounts to social users and resolves the case where another account already holds the
 * social user. Link and Decide both check the token first, then do their lookups, changes and kept
 * answer in one write transaction, so the holder they judge by is the one they change. Link
 * reports a foreign holder without changing anything; Decide looks the holder up again and acts on
 * the client's choice.
 */
#include "server/game/SocialLinkService.h"

#include "server/core/ApiError.h"
#include "server/game/AccountLookup.h"
#include "server/game/BalanceRule.h"
#include "server/game/KeptAnswers.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "server/storage/SocialLinkRewards.h"
#include "server/storage/TokenPairs.h"

namespace slotserver {

namespace {

constexpr const char* KEEP_DEVICE_ACCOUNT = "0";
constexpr const char* TAKE_SOCIAL_ACCOUNT = "1";

}  // namespace

SocialLinkService::SocialLinkService(Database& db, const ServerSettings& settings, const Clock& clock,
                                     WorkTokenCache& sessions)
    : _db(db),
      _settings(settings),
      _clock(clock),
      _sessions(sessions),
      _records(settings),
      _tokens(settings.socialTokenSecret, settings.socialTokenSeconds) {}

void SocialLinkService::RequireValidToken(const std::string& userId, const std::string& token) const {
    switch (_tokens.Verify(userId, token, _clock.Now())) {
        case SocialTokenVerifier::Verdict::Valid:
            return;
        case SocialTokenVerifier::Verdict::NotThisUsers:
            throw ApiError(400, "the social token was not issued to this social user");
        case SocialTokenVerifier::Verdict::Expired:
            throw ApiError(400, "the social token has expired");
    }
}

void SocialLinkService::LinkAndSave(Account& account, const std::string& userId, const std::string& token) {
    if (account.socialUserId && *account.socialUserId != userId) {
        throw ApiError(400, "the account is linked to another social user");
    }
    // An empty socialUserId does not prove a first link, because Decide can take the user away
    // from an account. SocialLinkRewards is asked as well, so linking again after that pays no
    // second reward.
    if (!account.socialUserId && SocialLinkRewards(_db).TakeFirst(account.id)) {
        account.balance = BalanceRule::Credit(account.balance, _settings.socialLinkCoins);
    }
    account.socialUserId = userId;
    account.socialToken = token;
    account.lastAction = _clock.Now();
    Accounts(_db).Save(account);
}

SocialAnswer SocialLinkService::Link(int64_t accountId, const std::string& userId, const std::string& token,
                                     const RequestKey& key) {
    RequireValidToken(userId, token);
    return _db.Write([&] {
        Account account = RequireAccount(_db, accountId);
        const std::optional<Account> holder = Accounts(_db).FindBySocialUser(userId);
        // Returned before anything is saved or kept under the key, so a repeat of this request is
        // judged afresh.
        if (holder && holder->id != accountId) return SocialAnswer{428, _records.Json(_db, *holder)};
        LinkAndSave(account, userId, token);
        SocialAnswer linked{200, _records.Json(_db, account)};
        KeptAnswers(_db, _clock).Keep(key, linked.status, linked.body);
        return linked;
    });
}

std::string SocialLinkService::Decide(int64_t accountId, const std::string& userId, const std::string& token,
                                      const std::string& choice, const RequestKey& key) {
    if (choice != KEEP_DEVICE_ACCOUNT && choice != TAKE_SOCIAL_ACCOUNT) throw ApiError(400, "unknown choice");
    RequireValidToken(userId, token);
    bool sessionsMoved = false;
    const auto kept = [&](std::string decided) {
        KeptAnswers(_db, _clock).Keep(key, 200, decided);
        return decided;
    };
    std::string answer = _db.Write([&] {
        Accounts accounts(_db);
        Account device = RequireAccount(_db, accountId);
        std::optional<Account> holder = accounts.FindBySocialUser(userId);
        // The holder may have changed since the client was asked. With no other account in the
        // way, both choices end in a plain link, which may still earn the reward.
        if (!holder || holder->id == accountId) {
            LinkAndSave(device, userId, token);
            return kept(_records.Json(_db, device));
        }
        if (choice == KEEP_DEVICE_ACCOUNT) {
            // A link found here is to a different user, since the other account holds `userId`.
            if (device.socialUserId) throw ApiError(400, "the account is linked to another social user");
            // The merge earns no link reward: the social user was linked before.
            // The social user leaves its old account first: a user id is unique.
            holder->socialUserId.reset();
            holder->socialToken.clear();
            accounts.Save(*holder);
            device.socialUserId = userId;
            device.socialToken = token;
            device.lastAction = _clock.Now();
            accounts.Save(device);
            return kept(_records.Json(_db, device));
        }
        // Only the token pairs move; the device's account keeps its row and balance, and nothing
        // of it is added to the holder.
        TokenPairs(_db).MoveToAccount(accountId, holder->id);
        sessionsMoved = true;
        holder->socialToken = token;
        holder->lastAction = _clock.Now();
        accounts.Save(*holder);
        return kept(_records.Json(_db, *holder));
    });
    // Reached only once Write has returned, so a failed write leaves the cache as it was. Without
    // this call, sessions cached for the old account could outlive the move.
    if (sessionsMoved) _sessions.ForgetAccount(accountId);
    return answer;
}

}  // namespace slotserver
