/*
 * Builds colon-separated event ids for what happens in the game and hands them to the one
 * analytics service kept in a static pointer. Most operations end in Design, which sends an id
 * with an optional number, or in Resource, which sends a currency flow; Buy and Ad call the
 * service themselves. Each of these four checks the pointer first, so between Stop and the next
 * Start a call does nothing. CheckGAWin sits a level higher and picks which of the other
 * operations a finished spin reports.
 */
#include "game/services/GARequests.h"

#include <cmath>
#include <utility>

namespace {

std::string Join(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (std::string_view piece : pieces) joined += piece;
    return joined;
}

// The id sits in the middle, so SlotEvent("7", "Win") gives "Slot:7:Win". The parts are joined as
// they are: a colon inside an id would add a level to the event name.
std::string SlotEvent(std::string_view id, std::string_view what) { return Join({"Slot:", id, ":", what}); }

}  // namespace

// A second Start replaces the earlier service, and a null one turns reporting off just as Stop
// does.
void GARequests::Start(std::shared_ptr<platform::IAnalytics> service) {
    _service = std::move(service);
    if (_service) _service->StartUp();
}

// Gives up only this class's share of the service; it lives on while another owner holds it.
void GARequests::Stop() { _service.reset(); }

// The pointer is not owning and is null while no service is set, so callers must check it and not
// keep it past Stop.
platform::IAnalytics* GARequests::Service() { return _service.get(); }

void GARequests::SetSlotIdSource(std::function<std::string()> source) { _slotIdSource = std::move(source); }

void GARequests::StartSlot(std::string_view name) { Design(Join({"Slot:Start:", name})); }
void GARequests::Spin(std::string_view id) { Design(SlotEvent(id, "Tech:Spin")); }
void GARequests::SetBet(std::int32_t betSize) { Design("User:SetBet", betSize); }
void GARequests::Win(std::string_view id) { Design(SlotEvent(id, "Win")); }
void GARequests::FakeWin(std::string_view id) { Design(SlotEvent(id, "FakeWin")); }
void GARequests::Loose(std::string_view id) { Design(SlotEvent(id, "Loose")); }
void GARequests::BigWin(std::string_view id) { Design(SlotEvent(id, "BigWin")); }
void GARequests::BonusGame(std::string_view id) { Design(SlotEvent(id, "Tech:BonusGame")); }
// The quantity becomes the last level of the name, not the event's value: id "7" with 10 spins
// gives "Slot:7:Tech:FreeSpin:10". The temporary strings live until Design returns, so the views
// into them stay valid.
void GARequests::FreeSpin(std::string_view id, int quantity) {
    Design(SlotEvent(id, Join({"Tech:FreeSpin:", std::to_string(quantity)})));
}
void GARequests::Respin(std::string_view id) { Design(SlotEvent(id, "Tech:Respin")); }

// With an applied bet of 100, a win of 0 sends Loose alone, 40 sends CoinsBetWin(40) and then
// FakeWin, 100 sends only CoinsBetWin(100), and 250 sends CoinsBetWin(250) and then Win. BigWin is
// not decided here, and neither is the stake reported: CoinsBetLoose is a separate call.
void GARequests::CheckGAWin(std::string_view id, std::int64_t win, std::int64_t appliedBet) {
    if (win == 0) {
        Loose(id);
        return;
    }
    CoinsBetWin(win);
    if (win > appliedBet) {
        Win(id);
    } else if (win < appliedBet) {
        FakeWin(id);
    }
}

void GARequests::FirstSlot(std::string_view name) { Design(Join({"User:AB:FirstSlot:", name})); }
void GARequests::LevelUp(int newUserLevel) { Design("User:LevelUp", newUserLevel); }
void GARequests::SetName() { Design("User:SetName"); }
void GARequests::SetPicture() { Design("User:SetPicture"); }

void GARequests::NoMoney() { Design("Alert:NoMoney"); }
void GARequests::RateUs() { Design("Alert:RateUs"); }
void GARequests::Error() { Design("Alert:Error"); }
void GARequests::UnlockSlot() { Design("Alert:UnlockSlot"); }
void GARequests::SocialConect() { Design("Alert:SocialConect"); }
void GARequests::Connect(bool enable) { Design(Join({"Social:Connect:", enable ? "Enable" : "Disable"})); }
void GARequests::ProfileSelect() { Design("Alert:ProfileSelect"); }

void GARequests::InteractProfileSelect(std::string_view buttonName) {
    Design(Join({"Interact:ProfileSelect:", buttonName}));
}
void GARequests::ProfileSelectButton(std::string_view buttonName) {
    Design(Join({"Interact:ProfileSelect:", buttonName}));
}
void GARequests::UnlockSlotButton(std::string_view buttonName) {
    Design(Join({"Interact:UnlockSlot:Press:", buttonName}));
}
void GARequests::LobbyPress(std::string_view buttonName) { Design(Join({"Interact:Lobby:Press:", buttonName})); }
void GARequests::LobbySwipe(std::string_view side) { Design(Join({"Interact:Lobby:Swipe:", side})); }
void GARequests::SettingsPress(std::string_view buttonName) { Design(Join({"Interact:Settings:Press:", buttonName})); }
void GARequests::ShopPress(std::string_view buttonName) { Design(Join({"Interact:Shop:Press:", buttonName})); }
void GARequests::InteractSlots(std::string_view buttonName) {
    // The source is asked at every press, so the id follows a change of machine. The local string
    // must outlive Join, which takes only views of its pieces.
    const std::string slotId = _slotIdSource ? _slotIdSource() : std::string();
    Design(Join({"Interact:Slots:", slotId, ":", buttonName}));
}

// The direction is carried by the Sink or Source flow, not by a sign; the amount is passed on
// exactly as given.
void GARequests::CoinsBetLoose(std::int64_t amount) {
    Resource(platform::ResourceFlow::Sink, COINS, amount, ITEM_PLAY, "CoinsBetLoose");
}
void GARequests::CoinsBetWin(std::int64_t amount) {
    Resource(platform::ResourceFlow::Source, COINS, amount, ITEM_PLAY, "CoinsBetWin");
}
// Reports only the gems leaving. The coins received in exchange are a report of their own, made
// through CoinsGems with its own amount.
void GARequests::GemsCoins(std::int64_t amount) {
    Resource(platform::ResourceFlow::Sink, GEMS, amount, ITEM_SHOP, "GemsCoins");
}
void GARequests::CoinsGems(std::int64_t amount) {
    Resource(platform::ResourceFlow::Source, COINS, amount, ITEM_SHOP, "CoinsGems");
}

// The match is exact and case-sensitive, so "Sale" yields nothing where "SALE" yields
// "GemsPackSale".
std::optional<std::string> GARequests::BuyItemType(std::string_view priceType) {
    if (priceType == "STANDARD") return "GemsPack";
    if (priceType == "BONUS") return "GemsPackBonus";
    if (priceType == "SALE") return "GemsPackSale";
    return std::nullopt;
}

void GARequests::Buy(std::string_view id, std::string_view priceType, double price, std::string_view receipt,
                     std::string_view signature) {
    if (!_service) return;
    platform::BusinessEvent event;
    event.currency = BUSINESS_CURRENCY;
    // Rounded, not truncated: a price such as 1.99 is held as 1.98999... in binary.
    event.amountInCents = static_cast<int>(std::lround(price * 100.0));
    // An unknown price type does not hold the purchase back: the event still goes out, with its
    // item type left unset.
    event.itemType = BuyItemType(priceType);
    event.itemId = id;
    event.cartType = CART_SHOP;
    event.receipt = receipt;
    event.signature = signature;
    _service->Business(event);
}

void GARequests::Ad(platform::AdAction action, platform::AdType type) {
    if (_service) _service->AdEvent(action, type, AD_NETWORK, "");
}

// Without a value the service is given an empty optional, which is different from a value of 0.
void GARequests::Design(const std::string& id, std::optional<double> value) {
    if (_service) _service->DesignEvent(id, value);
}

void GARequests::Resource(platform::ResourceFlow flow, std::string_view currency, std::int64_t amount,
                          std::string_view itemType, std::string_view itemId) {
    if (_service) _service->ResourceEvent(flow, currency, amount, itemType, itemId);
}
