#pragma once

#include <string_view>

// The shop's panels, in the order of their tab buttons.
enum class ShopTab { Gems = 0, Coins = 1, Offers = 2 };

constexpr std::string_view ShopTabName(ShopTab tab) {
    switch (tab) {
        case ShopTab::Gems:
            return "Gems";
        case ShopTab::Coins:
            return "Coins";
        case ShopTab::Offers:
            return "Offers";
    }
    return "";
}
