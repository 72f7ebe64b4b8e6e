#pragma once

#include <cstdint>
#include <optional>

#include "server/storage/Account.h"

namespace slotserver {

class Database;

// The account of an authenticated request. A token whose account is gone is
// as good as no token: ApiError 401.
Account RequireAccount(Database& db, int64_t accountId);
// The same for an account already looked up.
Account RequireAccount(std::optional<Account> account);

}  // namespace slotserver
