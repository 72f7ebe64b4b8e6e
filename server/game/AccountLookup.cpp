/*
 * Loads an account by id and turns a missing one into ApiError 401, so callers need no check of
 * their own.
 */
#include "server/game/AccountLookup.h"

#include "server/core/ApiError.h"
#include "server/storage/Accounts.h"

namespace slotserver {

Account RequireAccount(Database& db, int64_t accountId) {
    std::optional<Account> account = Accounts(db).Find(accountId);
    if (!account) throw ApiError(401, "the token's account does not exist");
    return *account;
}

}  // namespace slotserver
