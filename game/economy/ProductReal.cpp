/*
 * Fills a cell sold for money and formats its price from whole cents, without floating point.
 */
#include "game/economy/ProductReal.h"

#include "game/foundation/Tarvo_Utility.h"

std::string ProductReal::FormatUsd(int cents) {
    const int whole = cents / 100;
    // The remainder has the sign of cents: -250 gives -2 and 50, shown as "-2.5$".
    const int rest = std::abs(cents % 100);
    // For -50 the whole part is a plain 0, so the minus is added here.
    std::string text = (cents < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        // A trailing zero is dropped: 1050 becomes "10.5$".
        if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
    }
    return text + "$";
}

void ProductReal::SetItem(const ShopItemData& data, PriceType priceType) {
    ProductBase::SetItem(data, priceType);
    if (priceType == PriceType::PROPOSAL) return;
    BindBuyConsumable(data.id);
    ShowText(price, FormatUsd(data.usdCost));
    if (priceType == PriceType::BONUS) {
        HideText(currencyCount);
        ShowText(bonusCurrencyCount, Tarvo_Utility::FormatStringNumberWithSpace(data.cristals));
        // 30 gems show 15 as the old amount.
        ShowText(_oldPrice, Tarvo_Utility::FormatStringNumberWithSpace(data.cristals / 2));
    } else {
        ShowText(currencyCount, Tarvo_Utility::FormatStringNumberWithSpace(data.cristals));
        HideText(bonusCurrencyCount);
        HideText(_oldPrice);
    }
}
