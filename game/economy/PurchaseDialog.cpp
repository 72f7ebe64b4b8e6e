#include "game/economy/PurchaseDialog.h"

void PurchaseDialog::Awake() {
    Popup::Awake();
    if (confirmButton) confirmButton->onClick.Subscribe([this] { ConfirmPurchase(); });
    if (cancelButton) cancelButton->onClick.Subscribe([this] { CancelPurchase(); });
}

void PurchaseDialog::Answer(std::function<void()>& answer) {
    if (_answered) return;
    _answered = true;
    if (answer) answer();
    engine::GameObject::Destroy(Owner());
}
