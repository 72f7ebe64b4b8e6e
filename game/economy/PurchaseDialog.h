#pragma once

#include <functional>

#include "game/ui/Popup.h"

// The game's own confirmation of a money purchase: the product and its price,
// with ConfirmPurchase and CancelPurchase. Each answer is given once; the
// dialog then removes itself. A confirmed purchase keeps the screen dimmed
// until its reward (or its error) shows.
class PurchaseDialog : public Popup {
public:
    // Longer than the store and the server take to answer a purchase.
    static constexpr float REWARD_WAIT_SECONDS = 10;

    engine::Ref<engine::Text> productText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;

    std::function<void()> onConfirm;
    std::function<void()> onCancel;

    void ConfirmPurchase();
    void CancelPurchase() { Answer(onCancel); }
    bool Back() override {
        CancelPurchase();
        return true;
    }

protected:
    void Awake() override;

private:
    void Answer(std::function<void()>& answer);
    bool _answered = false;
};
