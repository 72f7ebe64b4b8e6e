/*
 * Runs purchases for money through the store and purchases for gems through the server alone.
 * SetShopItems takes the assortment, refreshes the shop and initialises the store. A money
 * purchase goes from BuyConsumable to the store, comes back through StoreCallbacks to
 * ProcessPurchase and is then posted with its receipt, while a gem purchase is posted directly.
 * Both meet in PostPurchase, whose answer passes through Credit before a reward is shown. The
 * store and the id of the last money purchase are static, so they carry over from one controller
 * to the next.
 */
#include "game/economy/Purchasing.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "game/economy/Player.h"
#include "game/economy/RewardPopup.h"
#include "game/foundation/GameEvents.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/PriceType.h"
#include "game/net/records/RecordReader.h"
#include "game/net/records/RequestBodies.h"
#include "game/services/GARequests.h"
#include "game/ui/ToolBox.h"
#include "game/ui/UIRoot.h"

namespace {

constexpr float MONEY_PLEASE_WAIT_DELAY = 2;

}  // namespace

// The store outlives every scene's controller: its answers go to the
// controller of the scene that is current when they arrive.
class Purchasing::StoreCallbacks final : public platform::StoreListener {
public:
    // One listener object serves every scene, so the store is never handed a controller that goes
    // away with its scene.
    static StoreCallbacks& Shared() {
        static StoreCallbacks callbacks;
        return callbacks;
    }
    void OnInitialized() override {
        if (Purchasing* current = Current()) current->OnInitialized();
    }
    void OnInitializeFailed(const std::string& reason) override {
        if (Purchasing* current = Current()) current->OnInitializeFailed(reason);
    }
    void ProcessPurchase(const platform::StoreProduct& product) override {
        if (Purchasing* current = Current()) current->ProcessPurchase(product);
    }
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override {
        if (Purchasing* current = Current()) current->OnPurchaseFailed(product, reason);
    }

private:
    static Purchasing* Current() {
        Purchasing* current = Purchasing::Instance();
        if (!current) engine::Log::Error("A store answer arrived in a scene without a purchase controller");
        return current;
    }
};

// The bonus ids hold twice the amount of the plain ones (buy_gems_01 is 5, buy_gems_bonus_01 is
// 10), while the sale ids repeat the plain amounts.
Purchasing::Purchasing()
    : productsReal{{"buy_gems_01", 5},          {"buy_gems_02", 15},        {"buy_gems_03", 50},
                   {"buy_gems_04", 200},        {"buy_gems_05", 1000},      {"buy_gems_bonus_01", 10},
                   {"buy_gems_bonus_02", 30},   {"buy_gems_bonus_03", 100}, {"buy_gems_bonus_04", 400},
                   {"buy_gems_bonus_05", 2000}, {"buy_gems_sale_01", 5},    {"buy_gems_sale_02", 15},
                   {"buy_gems_sale_03", 50},    {"buy_gems_sale_04", 200},  {"buy_gems_sale_05", 1000}},
      productsHard{{"buy_coins_01", 5000},         {"buy_coins_02", 20000},        {"buy_coins_03", 75000},
                   {"buy_coins_04", 400000},       {"buy_coins_05", 2500000},      {"buy_coins_bonus_01", 10000},
                   {"buy_coins_bonus_02", 40000},  {"buy_coins_bonus_03", 150000}, {"buy_coins_bonus_04", 800000},
                   {"buy_coins_bonus_05", 5000000}} {}

// Takes ownership; a store given earlier is destroyed here.
void Purchasing::UseStore(std::unique_ptr<platform::Store> store) { _store = std::move(store); }

void Purchasing::Update() {
    // The store is driven from the current controller's frame; before UseStore there is nothing to
    // drive.
    if (_store) _store->Update();
}

void Purchasing::GetShopItems(std::function<void()> callback) {
    ServerInfo::Instance()->GET(ServerAction::GET_SHOP_ITEMS, *this,
                                [this, callback = std::move(callback)](const std::optional<std::string>& text) {
                                    // ShopItems still holds the previous assortment at this point,
                                    // so a callback that reads it does not see the new one.
                                    if (callback) callback();
                                    if (!text) return;
                                    auto items = RecordReader::ReadList<ShopItemData>(*text);
                                    // An answer that cannot be read leaves the previous assortment
                                    // in place.
                                    if (items) SetShopItems(std::move(*items));
                                });
}

void Purchasing::SetShopItems(std::vector<ShopItemData> items) {
    // A product of a tier the client does not know could never be listed.
    std::erase_if(items, [](const ShopItemData& item) {
        if (PriceTypes::Parse(item.priceType)) return false;
        engine::Log::Error("Shop item '" + item.id + "' has the unknown price tier '" + item.priceType +
                           "' and is left out");
        return true;
    });
    // Replaced before the event, because listeners rebuild from this list. Pointers that
    // GetProductByID returned earlier are invalid from here on.
    ShopItems = std::move(items);
    // A shop opened before the assortment arrived fills now.
    GameEvents::UpdateShop();
    InitializePurchasing();
}

void Purchasing::InitializePurchasing() {
    engine::Log::Debug("InitializePurchasing");
    // Once the store is ready, a later assortment stops here and the store keeps the products it
    // was initialised with.
    if (IsInitialized()) return;
    if (!_store) {
        engine::Log::Error("InitializePurchasing: no store was given");
        return;
    }
    std::vector<platform::StoreProductDefinition> products;
    for (const ShopItemData& item : GetProductsReal()) products.push_back({item.id, item.usdCost});
    _store->Initialize(products, StoreCallbacks::Shared());
}

void Purchasing::OnInitialized() { engine::Log::Debug("OnInitialized: PASS"); }

void Purchasing::OnInitializeFailed(const std::string& error) {
    engine::Log::Debug("OnInitializeFailed InitializationFailureReason:" + error);
}

std::vector<ShopItemData> Purchasing::GetProductsReal() const {
    std::vector<ShopItemData> items;
    for (const ShopItemData& item : ShopItems) {
        // A gem price of 0 is what marks an item as sold for money. GetProductsHard takes the
        // prices above 0, so a negative one would appear in neither list.
        if (item.cristalCost == 0) items.push_back(item);
    }
    return items;
}

std::vector<ShopItemData> Purchasing::GetProductsHard() const {
    std::vector<ShopItemData> items;
    for (const ShopItemData& item : ShopItems) {
        if (item.cristalCost > 0) items.push_back(item);
    }
    return items;
}

// Returns the first match, or null for an unknown id. The pointer leads into ShopItems, so use it
// at once and do not keep it across a new assortment.
const ShopItemData* Purchasing::GetProductByID(const std::string& id) const {
    for (const ShopItemData& item : ShopItems) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

const platform::StoreProduct* Purchasing::GetStoreItem(const std::string& id) const {
    // Null also stands for a store that has not been given yet.
    return _store ? _store->FindProduct(id) : nullptr;
}

void Purchasing::BuyConsumable(const std::string& itemID) {
    // Set before the purchase starts, because ProcessPurchase accepts this id only and the store
    // might answer at once. Just one id is remembered: the next purchase overwrites it.
    _productIdConsumable = itemID;
    BuyProductID(itemID);
    // Counts the press, not the sale: it is sent even when BuyProductID gave up.
    GARequests::ShopPress("TryBuy_ProductReal");
}

void Purchasing::BuyProductID(const std::string& productId) {
    // This check also proves that _store is not null, which the lines below rely on.
    if (!IsInitialized()) {
        engine::Log::Debug("BuyProductID FAIL. Not initialized.");
        return;
    }
    const platform::StoreProduct* product = _store->FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        engine::Log::Debug(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    engine::Log::Debug("Purchasing product asychronously: '" + product->id + "'");
    // The outcome is not known here; it arrives later in ProcessPurchase or OnPurchaseFailed.
    _store->InitiatePurchase(product->id);
}

void Purchasing::ProcessPurchase(const platform::StoreProduct& product) {
    // The id is static, so an answer arriving after a scene change is still recognised by the new
    // controller. While no purchase has been started the id is empty and no product matches.
    if (!_productIdConsumable.empty() && product.id == _productIdConsumable) {
        engine::Log::Debug("ProcessPurchase: PASS. Product: '" + product.id + "'");
        SendPostForReal(_productIdConsumable, product);
        return;
    }
    engine::Log::Debug("ProcessPurchase: FAIL. Unrecognized product: '" + product.id + "'");
}

void Purchasing::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) {
    // Otherwise the dimming requested by PurchaseDialog could last its full 10 seconds with no
    // popup to end it.
    StopKeepingDimmed();
    engine::Log::Debug("OnPurchaseFailed: FAIL. Product: '" + product.id +
                       "', PurchaseFailureReason: " + std::string(platform::PurchaseFailureReasonName(reason)));
}

void Purchasing::SendPostForReal(const std::string& id, const platform::StoreProduct& product) {
    if (ToolBox::UI) ToolBox::UI->ShowPleaseWaitPopup(true, MONEY_PLEASE_WAIT_DELAY);
    PostPurchase(RequestBodies::PurchaseForMoney(id, product.receipt, product.transactionId), id, ItemType::Money);
}

// Does not check the balance itself; ProductHard::TryBuy does that first. The gems held change
// only when the answer is credited.
void Purchasing::SendPostForHard(const std::string& id) {
    if (ToolBox::UI) ToolBox::UI->ShowPleaseWaitPopup(true, 0);
    PostPurchase(RequestBodies::PurchaseForGems(id), id, ItemType::Gems);
}

void Purchasing::PostPurchase(const engine::JsonWriter::TextMembers& body, const std::string& id, ItemType typeItem) {
    // The server credits the purchase even if this scene is gone by the time
    // it answers, so the answer belongs to the player, who lives for the run,
    // and is shown by the controller of the scene that is current then.
    Player* player = Player::Instance();
    if (!player) return;
    ServerInfo::Instance()->POST(ServerAction::PURCHASE, body, *player,
                                 [id, typeItem](const std::optional<std::string>& text) {
                                     // Looked up when the answer arrives. The lambda holds only
                                     // copies of the id and the type, so it never touches the
                                     // controller that sent the request.
                                     if (Purchasing* current = Instance()) {
                                         current->OnGetItem(text, id, typeItem);
                                         return;
                                     }
                                     engine::Log::Warning("A purchase was answered in a scene without a purchase "
                                                          "controller: the balances are updated, no reward is shown");
                                     // Credit stands first in the condition so that it runs for
                                     // gem purchases too; only a credited money purchase refreshes
                                     // the shop.
                                     if (Credit(text) && typeItem == ItemType::Money) GameEvents::UpdateShop();
                                 });
}

// Replaces the player's whole record with the one in the answer, so the balances are the server's
// figures and no amounts are added up here. Without a readable record the player stays as it was.
bool Purchasing::Credit(const std::optional<std::string>& responseText) {
    PlayerModel& player = Player::Instance()->Model();
    engine::Log::Debug("Player.Instance.CristalBalance " + std::to_string(player.CristalBalance()));
    if (!responseText) return false;
    std::optional<BaseResponsePlayer> record = RecordReader::Read<BaseResponsePlayer>(*responseText);
    if (!record) return false;
    player.SetPlayerData(std::move(*record));
    engine::Log::Debug("Player.Instance.CristalBalance " + std::to_string(player.CristalBalance()));
    return true;
}

void Purchasing::OnGetItem(const std::optional<std::string>& responseText, const std::string& id, ItemType typeItem) {
    // Credited before anything is shown or reported, so a failed answer produces neither a reward
    // nor purchase statistics.
    if (!Credit(responseText)) {
        StopKeepingDimmed();
        return;
    }
    ShowReward(id);
    // May be null, as the assortment can be replaced while the request is under way; the code
    // below allows for that.
    const ShopItemData* item = GetProductByID(id);
    if (typeItem == ItemType::Gems) {
        if (item) {
            GARequests::GemsCoins(item->cristalCost);
            GARequests::CoinsGems(item->coins);
        }
        // Gem purchases end here; the shop refresh and the sale report below are for money only.
        return;
    }
    // Raised after Credit, so listeners already see the new player record.
    GameEvents::UpdateShop();
    const platform::StoreProduct* storeItem = GetStoreItem(id);
    // An item that is no longer listed is reported with an empty tier, and a product the store
    // does not know with a price of 0.0.
    GARequests::Buy(id, item ? item->priceType : "", storeItem ? storeItem->localizedPrice : 0.0);
}

// Does nothing when ToolBox::UI is null or is not a UIRoot, since the cast gives null in both
// cases.
void Purchasing::StopKeepingDimmed() {
    // No reward follows the confirmation: the screen brightens now.
    if (auto* root = dynamic_cast<UIRoot*>(ToolBox::UI)) root->StopKeepingDimmed();
}

void Purchasing::ShowReward(const std::string& id) {
    if (!ToolBox::UI) return;
    RewardPopup* popup = ToolBox::UI->ShowPopup<RewardPopup>();
    if (!popup) return;
    // With an unknown id the popup still opens, only without item data, so a credited purchase
    // does not pass unnoticed.
    if (const ShopItemData* item = GetProductByID(id)) popup->SetData(*item);
    popup->Show();
}

void Purchasing::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Log::Debug("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const std::string platformName(engine::Application::Platform());
    // Restoring is limited to the iOS and macOS players; on any other platform the request is
    // logged and dropped.
    if (platformName != "IPhonePlayer" && platformName != "OSXPlayer") {
        engine::Log::Debug("RestorePurchases FAIL. Not supported on this platform. Current = " + platformName);
        return;
    }
    engine::Log::Debug("RestorePurchases started ...");
    // The callback captures nothing, so it does not depend on this controller still existing. It
    // only logs the result and credits nothing.
    _store->RestoreTransactions([](bool result) {
        engine::Log::Debug(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                           ". If no further messages, no purchases available to restore.");
    });
}
