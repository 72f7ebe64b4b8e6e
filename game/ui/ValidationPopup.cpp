/*
 * Wires the update prompt: the hide button through a subscription made in Awake, the OK action
 * through a callback set on each Show. Hiding also destroys the object, so a later prompt needs a
 * new popup.
 */
#include "game/ui/ValidationPopup.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

void ValidationPopup::Awake() {
    Popup::Awake();
    if (hideButton) _hideSubscription = hideButton->onClick.Subscribe([this] { Hide(); });
}

void ValidationPopup::OnDestroy() {
    if (hideButton) hideButton->onClick.Unsubscribe(_hideSubscription);
    Popup::OnDestroy();
}

void ValidationPopup::Show() {
    SetDescription(TEXT);
    OnClickOk = [this] { ToPlayMarket(); };
    Popup::Show();
}

void ValidationPopup::Hide() {
    Popup::Hide();
    engine::GameObject::Destroy(Owner());
}

void ValidationPopup::ToPlayMarket() {
    // An empty address ends the test before OpenUrl is called. Either failure is only logged, and
    // the prompt stays up.
    if (storePageUrl.empty() || !engine::Application::OpenUrl(storePageUrl)) {
        engine::Log::Warning("The store page could not be opened: '" + storePageUrl + "'");
    }
}
