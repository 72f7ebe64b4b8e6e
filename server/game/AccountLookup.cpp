/*
 * Turns a missing account into an ApiError, so callers get an Account by value and need no check
 * of their own.
 */
#include "server/game/AccountLookup.h"

#include <utility>

#include "server/core/ApiError.h"
#include "server/storage/Accounts.h"

namespace slotserver {

Account RequireAccount(Database& db, int64_t accountId) { return RequireAccount(Accounts(db).Find(accountId)); }

Account RequireAccount(std::optional<Account> account) {
    if (!account) throw ApiError(401, "the token's account does not exist");
    return std::move(*account);
}

}  // namespace slotserver
