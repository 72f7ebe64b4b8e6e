#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics/IAnalytics.h"

// The game's analytics vocabulary: one operation per event, so every screen
// reports the same identifiers. Events go to the service handed to Start;
// before that, and without one, they are dropped. Nothing here waits or fails.
class GARequests {
public:
    static constexpr std::string_view COINS = "Coins";
    static constexpr std::string_view GEMS = "Gems";
    static constexpr std::string_view ITEM_PLAY = "Play";
    static constexpr std::string_view ITEM_SHOP = "Shop";
    static constexpr std::string_view BUSINESS_CURRENCY = "USD";
    static constexpr std::string_view CART_SHOP = "Shop";
    static constexpr std::string_view AD_NETWORK = "admob";

    // Makes `service` the one events go to and reports the start-up.
    static void Start(std::shared_ptr<platform::IAnalytics> service);
    // Forgets the service; later events are dropped.
    static void Stop();
    static platform::IAnalytics* Service();
    // Where presses inside a machine read the id of the machine being played
    // (the session's slot record); without one the id is empty.
    static void SetSlotIdSource(std::function<std::string()> source);

    // Machines and spins.
    static void StartSlot(std::string_view name);
    static void Spin(std::string_view id);
    static void SetBet(std::int32_t betSize);
    static void Win(std::string_view id);
    static void FakeWin(std::string_view id);
    static void Loose(std::string_view id);
    static void BigWin(std::string_view id);
    static void BonusGame(std::string_view id);
    static void FreeSpin(std::string_view id, int quantity);
    static void Respin(std::string_view id);
    // After each finished spin: a loss, or the coins won followed by a win
    // above the applied bet or a "fake" win below it (an equal win says no more).
    static void CheckGAWin(std::string_view id, std::int64_t win, std::int64_t appliedBet);

    // The player.
    static void FirstSlot(std::string_view name);
    static void LevelUp(int newUserLevel);
    static void SetName();
    static void SetPicture();

    // Alerts.
    static void NoMoney();
    static void RateUs();
    static void Error();
    static void UnlockSlot();
    static void SocialConect();
    static void Connect(bool enable);
    static void ProfileSelect();

    // Presses.
    static void InteractProfileSelect(std::string_view buttonName);
    static void ProfileSelectButton(std::string_view buttonName);
    static void UnlockSlotButton(std::string_view buttonName);
    static void LobbyPress(std::string_view buttonName);
    static void LobbySwipe(std::string_view side);
    static void SettingsPress(std::string_view buttonName);
    static void ShopPress(std::string_view buttonName);
    // Inside a machine; the id of the machine being played comes from the slot id source.
    static void InteractSlots(std::string_view buttonName);

    // Coin and gem flows.
    static void CoinsBetLoose(std::int64_t amount);
    static void CoinsBetWin(std::int64_t amount);
    static void GemsCoins(std::int64_t amount);
    static void CoinsGems(std::int64_t amount);

    // A real-money purchase the server confirmed: `price` is the store's
    // price in dollars, `priceType` the product's price list name.
    static void Buy(std::string_view id, std::string_view priceType, double price, std::string_view receipt = {},
                    std::string_view signature = {});
    // The business item type of a price list name; none for any other text.
    static std::optional<std::string> BuyItemType(std::string_view priceType);

    // Advert milestones, always of the one ad network and no placement.
    static void Ad(platform::AdAction action, platform::AdType type);

private:
    static void Design(const std::string& id, std::optional<double> value = std::nullopt);
    static void Resource(platform::ResourceFlow flow, std::string_view currency, std::int64_t amount,
                         std::string_view itemType, std::string_view itemId);

    static inline std::shared_ptr<platform::IAnalytics> _service;
    static inline std::function<std::string()> _slotIdSource;
};
