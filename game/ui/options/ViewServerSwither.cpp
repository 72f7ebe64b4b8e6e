/*
 * Lets a development build restart against another server. Awake ties each button to the address
 * written on its label, and OnClick either reports that the server is already in use or starts the
 * switch.
 */
#include "game/ui/options/ViewServerSwither.h"

#include "engine/log/Log.h"
#include "game/net/ServerInfo.h"

void ViewServerSwither::Awake() {
    BaseWindow::Awake();
    for (const engine::Ref<engine::Button>& button : _buttons) {
        if (!button) continue;
        const engine::GameObject* label = button->Owner().FindChild("Address");
        const engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
        if (!text) continue;
        // The address is copied here, so changing the label later does not change where the button
        // leads.
        button->onClick.Subscribe([this, address = text->text] { OnClick(address); });
    }
    if (_messageOk) {
        _messageOk->onClick.Subscribe([this] {
            if (_messagePanel) _messagePanel->SetActive(false);
            // Emptied before it runs, so it may call ShowPopup and set a new action.
            if (auto onOk = std::exchange(_onOk, nullptr)) onOk();
        });
    }
}

void ViewServerSwither::OnClick(const std::string& address) {
    ServerInfo* info = ServerInfo::Instance();
    if (!info) return;
    if (address == info->ServerUrl()) {
        ShowPopup("Server: " + address + " is already selected!");
        return;
    }
    engine::Log::Info("Server switcher: starting again against " + address);
    // Listeners hear of the choice and the window closes before the start-up begins again.
    OnChoseServer.Invoke();
    Close();
    info->ReInitToNewServerAddress(address, true);
}

void ViewServerSwither::ShowPopup(const std::string& description, std::function<void()> OnClick) {
    if (_messageText) _messageText->text = description;
    if (_messagePanel) _messagePanel->SetActive(true);
    _onOk = std::move(OnClick);
}
