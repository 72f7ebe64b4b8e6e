/*
 * Declares the reasons a purchase can fail and the function that names them.
 */
#pragma once

#include <string_view>

namespace platform {

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown };

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

}  // namespace platform
