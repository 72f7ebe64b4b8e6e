#pragma once

#include <string>
#include <string_view>

namespace slotserver {

// Checks store receipts: a JSON object {"productId", "transactionId",
// "purchaseTime", "signature"} whose signature is the hex HMAC-SHA256, keyed
// with the shared store secret, of productId "\n" transactionId "\n" purchaseTime.
class ReceiptVerifier {
public:
    explicit ReceiptVerifier(std::string secret) : _secret(std::move(secret)) {}

    // True when the receipt is well formed, its signature is right and it is
    // for exactly this product and transaction.
    bool Verify(std::string_view receipt, std::string_view productId, std::string_view transactionId) const;

private:
    std::string _secret;
};

}  // namespace slotserver
