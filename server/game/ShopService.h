#pragma once

#include <cstdint>
#include <string>

#include "server/auth/ReceiptVerifier.h"
#include "server/core/Clock.h"
#include "server/core/ServerSettings.h"
#include "server/game/PlayerRecords.h"
#include "server/game/RequestKey.h"

namespace slotserver {

class Database;
struct Account;

// The assortment and purchases. A money purchase is credited once per store
// transaction: the transaction id belongs to the first account that redeems
// it; the same account redeeming it again gets its record and no credit,
// another account is refused.
class ShopService {
public:
    ShopService(Database& db, const ServerSettings& settings, const Clock& clock);

    std::string Assortment() const;
    // Every failure is ApiError 400 and changes nothing.
    std::string BuyWithMoney(int64_t accountId, const std::string& productId, const std::string& receipt,
                             const std::string& transactionId, const RequestKey& key = {});
    std::string BuyWithGems(int64_t accountId, const std::string& productId, const RequestKey& key = {});

private:
    // Stores `answer` under the request's key, inside the purchase's transaction.
    std::string Kept(const RequestKey& key, std::string answer);
    const ShopProduct& RequireProduct(const std::string& productId, bool money) const;
    // ApiError 400 unless the account may buy the product now.
    static void RequireOnSaleTo(const Account& account, const ShopProduct& product);

    Database& _db;
    const ServerSettings& _settings;
    const Clock& _clock;
    PlayerRecords _records;
    ReceiptVerifier _receipts;
};

}  // namespace slotserver
