/*
 * Puts a confirmation dialog in front of another store. InitiatePurchase shows the dialog;
 * confirming hands the id to the inner store, which was given the same listener and reports to it
 * directly. Refusals and cancellations go through Fail into a queue that Update empties, so Update
 * has to be called regularly.
 */
#include "game/economy/DialogStore.h"

#include "engine/log/Log.h"
#include "game/economy/Offer.h"
#include "game/economy/PurchaseDialog.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/ui/ToolBox.h"

namespace {

// What the confirmation names: the gems, and the coins of a bundle.
std::string BundleText(const ShopItemData& item) {
    std::string text = Tarvo_Utility::FormatStringNumberWithSpace(item.cristals) + " GEMS";
    if (item.coins > 0) text += " + " + Tarvo_Utility::FormatStringNumberWithSpace(item.coins) + " COINS";
    return text;
}

}  // namespace

void DialogStore::Initialize(const std::vector<platform::StoreProductDefinition>& products,
                             platform::StoreListener& listener) {
    _listener = &listener;
    _store->Initialize(products, listener);
}

void DialogStore::InitiatePurchase(const std::string& id) {
    const platform::StoreProduct* product = _store->FindProduct(id);
    PurchaseDialog* dialog = ToolBox::UI ? ToolBox::UI->ShowPopup<PurchaseDialog>() : nullptr;
    if (!product || !dialog) {
        engine::Log::Warning("No purchase dialog can be shown for '" + id + "'");
        Fail(id, platform::PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    // The callbacks hold only a weak reference: once this store is destroyed the lock fails, and a
    // late click does nothing.
    std::weak_ptr<DialogStore*> self = _lifeline;
    dialog->onConfirm = [self, id] {
        if (auto alive = self.lock()) (*alive)->_store->InitiatePurchase(id);
    };
    dialog->onCancel = [self, id] {
        if (auto alive = self.lock()) (*alive)->Fail(id, platform::PurchaseFailureReason::UserCancelled);
    };
    const Offer offer = Offer::Find(id);
    Offer::Write(dialog->productText, BundleText(offer.item));
    Offer::Write(dialog->priceText, product->localizedPriceString);
    dialog->Show();
}

// Queues the failure instead of reporting it, so the listener is not called from inside
// InitiatePurchase or a dialog click. For an unknown id the listener still gets a product carrying
// that id.
void DialogStore::Fail(const std::string& id, platform::PurchaseFailureReason reason) {
    _pending.push_back([this, id, reason] {
        if (!_listener) return;
        platform::StoreProduct product;
        if (const platform::StoreProduct* known = _store->FindProduct(id)) product = *known;
        product.id = id;
        _listener->OnPurchaseFailed(product, reason);
    });
}

void DialogStore::Update() {
    _store->Update();
    while (!_pending.empty()) {
        // Taken off the queue before it runs, as the listener may start another purchase and queue
        // a new failure; the loop delivers that one too.
        auto answer = std::move(_pending.front());
        _pending.pop_front();
        answer();
    }
}
