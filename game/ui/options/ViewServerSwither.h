#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseWindow.h"

// The development builds' server switcher: one button per server, each with
// a child text "Address"; choosing another server forgets the tokens and
// runs the whole start-up against it.
class ViewServerSwither : public BaseWindow {
public:
    std::vector<engine::Ref<engine::Button>> _buttons;
    // The message shown beside the list, with its OK button.
    engine::Ref<engine::GameObject> _messagePanel;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Button> _messageOk;

    engine::Event<> OnChoseServer;

    void OnClick(const std::string& address);
    void ShowPopup(const std::string& description, std::function<void()> OnClick = {});

protected:
    void Awake() override;

private:
    std::function<void()> _onOk;
};
