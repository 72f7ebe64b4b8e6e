/*
 * Decides whether a store receipt proves one given purchase, by checking its shape, then its
 * product and transaction, then its signature over those and the purchase time.
 */
#include "server/auth/ReceiptVerifier.h"

#include <nlohmann/json.hpp>

#include "server/auth/Crypto.h"

namespace slotserver {

bool ReceiptVerifier::Verify(std::string_view receipt, std::string_view productId,
                             std::string_view transactionId) const {
    const nlohmann::json parsed = nlohmann::json::parse(receipt, nullptr, false);
    if (!parsed.is_object()) return false;
    const auto product = parsed.find("productId");
    const auto transaction = parsed.find("transactionId");
    const auto time = parsed.find("purchaseTime");
    const auto signature = parsed.find("signature");
    // The types must be settled before get_ref below, which throws on a mismatch, whereas a
    // malformed receipt is to give false.
    if (product == parsed.end() || !product->is_string() || transaction == parsed.end() || !transaction->is_string() ||
        time == parsed.end() || !time->is_number_integer() || signature == parsed.end() || !signature->is_string()) {
        return false;
    }
    if (product->get_ref<const std::string&>() != productId ||
        transaction->get_ref<const std::string&>() != transactionId) {
        return false;
    }
    // The line breaks keep the fields apart: product "ab" with transaction "c" and product "a"
    // with transaction "bc" sign different texts.
    const std::string message =
        std::string(productId) + "\n" + std::string(transactionId) + "\n" + std::to_string(time->get<int64_t>());
    return crypto::ConstantTimeEquals(crypto::HmacSha256Hex(_secret, message),
                                      signature->get_ref<const std::string&>());
}

}  // namespace slotserver
