/*
 * Converts price types to their names and back through one shared table.
 */
#include "game/net/records/PriceType.h"

#include <array>

namespace {
// The order must follow the enum's values, since both directions use the index: "SALE" at index 2
// is PriceType::SALE.
constexpr std::array<std::string_view, 4> NAMES{"STANDARD", "BONUS", "SALE", "PROPOSAL"};
}

std::string_view PriceTypes::Name(PriceType type) { return NAMES[static_cast<std::size_t>(type)]; }

std::optional<PriceType> PriceTypes::Parse(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return static_cast<PriceType>(i);
    }
    return std::nullopt;
}
