/*
 * Records which account redeemed a store transaction, and for which product. Insert does not look
 * for an earlier row itself, so a caller asks Find first, inside the same Write; an answer there
 * means that the transaction is already redeemed.
 */
#include "server/storage/Purchases.h"

#include "server/storage/Database.h"

namespace slotserver {

std::optional<Purchases::Redemption> Purchases::Find(const std::string& transactionId) {
    Statement& select = _db.Prepare("SELECT account_id, product_id FROM purchases WHERE transaction_id = ?1");
    select.Bind(1, transactionId);
    if (!select.Step()) return std::nullopt;
    return Redemption{select.Int(0), select.Text(1)};
}

void Purchases::Insert(const std::string& transactionId, int64_t accountId, const std::string& productId,
                       int64_t time) {
    _db.Prepare("INSERT INTO purchases(transaction_id, account_id, product_id, time) VALUES(?1, ?2, ?3, ?4)")
        .Bind(1, transactionId)
        .Bind(2, accountId)
        .Bind(3, productId)
        .Bind(4, time)
        .Run();
}

}  // namespace slotserver
