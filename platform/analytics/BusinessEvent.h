#pragma once

#include <optional>
#include <string>

namespace platform {

// A real-money purchase the server has confirmed.
struct BusinessEvent {
    std::string currency;
    int amountInCents = 0;
    std::optional<std::string> itemType;  // none for a product of no known price list
    std::string itemId;
    std::string cartType;
    std::string receipt;
    std::string signature;
};

}  // namespace platform
