#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonWriter.h"
#include "game/foundation/Singleton.h"
#include "game/net/records/ShopItemData.h"
#include "platform/store/Store.h"
#include "platform/store/StoreListener.h"

// The purchase controller: lists the server's assortment, drives the store
// for money purchases and hands their receipts to the server, buys gem items
// on the server, and shows what the server credited. The server decides
// every balance; nothing here changes one.
class Purchasing : public Singleton<Purchasing>, public platform::StoreListener {
public:
    enum class ItemType { Money = 0, Gems = 1 };

    // The store shared by every scene's controller; the start-up gives it once.
    static void UseStore(std::unique_ptr<platform::Store> store);
    static platform::Store* StoreController() { return _store.get(); }
    static bool IsInitialized() { return _store && _store->IsInitialized(); }
    // The id of the money purchase started last.
    static const std::string& kProductIDConsumable() { return _productIdConsumable; }

    std::vector<ShopItemData> ShopItems;
    // Fixed amounts per product id; listing, buying and crediting use the assortment only.
    const std::map<std::string, int> productsReal;
    const std::map<std::string, int> productsHard;

    Purchasing();

    // GETs the assortment; calls `callback` first (also after a failure), then
    // keeps what parsed and initialises the store with its money items.
    void GetShopItems(std::function<void()> callback = {});
    // Takes a new assortment, less the products of unknown price tiers
    // (logged): an open shop rebuilds from it, and the store is initialised
    // with its money items.
    void SetShopItems(std::vector<ShopItemData> items);
    void InitializePurchasing();
    std::vector<ShopItemData> GetProductsReal() const;
    std::vector<ShopItemData> GetProductsHard() const;
    const ShopItemData* GetProductByID(const std::string& id) const;
    const platform::StoreProduct* GetStoreItem(const std::string& id) const;

    void BuyConsumable(const std::string& itemID);
    void SendPostForHard(const std::string& id);
    void RestorePurchases();

    // The store's answers.
    void OnInitializeFailed(const std::string& error) override;
    void ProcessPurchase(const platform::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override;
    void OnInitialized() override;

    void OnGetItem(const std::optional<std::string>& responseText, const std::string& id, ItemType typeItem);

protected:
    void Update() override;

private:
    class StoreCallbacks;

    void BuyProductID(const std::string& productId);
    void SendPostForReal(const std::string& id, const platform::StoreProduct& product);
    static void PostPurchase(const engine::JsonWriter::TextMembers& body, const std::string& id, ItemType typeItem);
    // Hands a purchase answer's player record to the player; false when there is none.
    static bool Credit(const std::optional<std::string>& responseText);
    void ShowReward(const std::string& id);
    static void StopKeepingDimmed();

    static inline std::unique_ptr<platform::Store> _store;
    static inline std::string _productIdConsumable;
};
