#pragma once

#include <optional>
#include <string_view>

// The price lists the server names, by their exact names.
enum class PriceType { STANDARD = 0, BONUS = 1, SALE = 2, PROPOSAL = 3 };

class PriceTypes {
public:
    static std::string_view Name(PriceType type);
    // None for any text that is not one of the four names exactly.
    static std::optional<PriceType> Parse(std::string_view name);
};
