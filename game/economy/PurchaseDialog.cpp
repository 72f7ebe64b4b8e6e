/*
 * Turns the first press of either button into the dialog's only answer.
 */
#include "game/economy/PurchaseDialog.h"

#include "game/ui/UIRoot.h"

void PurchaseDialog::Awake() {
    Popup::Awake();
    if (confirmButton) confirmButton->onClick.Subscribe([this] { ConfirmPurchase(); });
    if (cancelButton) cancelButton->onClick.Subscribe([this] { CancelPurchase(); });
}

void PurchaseDialog::ConfirmPurchase() {
    if (_answered) return;
    // Requested before the answer, so a purchase that fails at once can still end the dimming.
    if (auto* root = Owner().GetComponentInParent<UIRoot>()) root->KeepDimmedUntilNextPopup(REWARD_WAIT_SECONDS);
    Answer(onConfirm);
}

void PurchaseDialog::Answer(std::function<void()>& answer) {
    if (_answered) return;
    // Set before the callback, so a nested answer is ignored.
    _answered = true;
    if (answer) answer();
    engine::GameObject::Destroy(Owner());
}
