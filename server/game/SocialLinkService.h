#pragma once

#include <cstdint>
#include <string>

#include "server/auth/SocialTokenVerifier.h"
#include "server/auth/WorkTokenCache.h"
#include "server/core/Clock.h"
#include "server/core/ServerSettings.h"
#include "server/game/PlayerRecords.h"
#include "server/game/RequestKey.h"
#include "server/game/SocialAnswer.h"
#include "server/storage/Account.h"

namespace slotserver {

class Database;

// Links accounts to social users. A social user belongs to one account at a
// time; when the device's account asks for a social user that another account
// holds, the client gets that account's record with 428 and then chooses:
// "0" keeps the device's account (which takes the link over), "1" moves the
// device's session to the social user's account.
class SocialLinkService {
public:
    SocialLinkService(Database& db, const ServerSettings& settings, const Clock& clock, WorkTokenCache& sessions);

    // ApiError 400 for a token the social service did not sign.
    SocialAnswer Link(int64_t accountId, const std::string& userId, const std::string& token,
                      const RequestKey& key = {});
    std::string Decide(int64_t accountId, const std::string& userId, const std::string& token,
                       const std::string& choice, const RequestKey& key = {});

private:
    void RequireValidToken(const std::string& userId, const std::string& token) const;
    // Links `account` to the social user and saves it; the first link of an
    // account earns the link reward.
    void LinkAndSave(Account& account, const std::string& userId, const std::string& token);

    Database& _db;
    const ServerSettings& _settings;
    const Clock& _clock;
    WorkTokenCache& _sessions;
    PlayerRecords _records;
    SocialTokenVerifier _tokens;
};

}  // namespace slotserver
