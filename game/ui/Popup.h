#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

// Base of the dialogs with an OK button. Popups are made from templates by
// the UI root, start hidden and are shown by their caller.
class Popup : public engine::Component {
public:
    // Run by the OK button instead of hiding; the action decides what follows.
    std::function<void()> OnClickOk;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Button> OkButton;
    // The child that plays the opening animation.
    engine::Ref<engine::GameObject> TargetOpenAnimation;

    bool IsShow() const { return Owner().ActiveSelf(); }

    virtual void Show();
    virtual void Hide();

    void SetDescription(const std::string& text);
    void OnClickOkButton();
    void OnClickOkDefaultAction() { Hide(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Event<>::Id _okSubscription = 0;
};
