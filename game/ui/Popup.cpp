#include "game/ui/Popup.h"

void Popup::Awake() {
    if (OkButton) _okSubscription = OkButton->onClick.Subscribe([this] { OnClickOkButton(); });
}

void Popup::OnDestroy() {
    if (OkButton) OkButton->onClick.Unsubscribe(_okSubscription);
}

void Popup::Show() {
    if (IsShow()) return;
    Owner().SetActive(true);
}

void Popup::Hide() { Owner().SetActive(false); }

void Popup::SetDescription(const std::string& text) {
    if (Description) Description->text = text;
}

void Popup::OnClickOkButton() {
    if (OnClickOk) {
        OnClickOk();
    } else {
        Hide();
    }
}
