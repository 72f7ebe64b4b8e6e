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
    // The opening: the trigger fired on TargetOpenAnimation's animator, and
    // the fading shake of its scale.
    static constexpr const char* OPEN_TRIGGER = "anim";
    static constexpr float OPEN_SHAKE_SECONDS = 0.3f;
    static constexpr float OPEN_SHAKE_STRENGTH = 0.5f;
    static constexpr int OPEN_SHAKE_VIBRATO = 10;
    static constexpr float OPEN_SHAKE_RANDOMNESS = 90;

    // Run by the OK button instead of hiding; the action decides what follows.
    std::function<void()> OnClickOk;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Button> OkButton;
    // The child that plays the opening animation: its animator's trigger
    // and a scale shake, both on real time, since popups also open over
    // windows that hold game time still.
    engine::Ref<engine::GameObject> TargetOpenAnimation;

    bool IsShow() const { return Owner().ActiveSelf(); }

    virtual void Show();
    virtual void Hide();

    // The platform's back button (Escape) on this popup: dismisses it when
    // the player may, and tells whether it did. A popup with an OK button
    // is hidden without its OK action; one without any button stays.
    virtual bool Back();

    void SetDescription(const std::string& text);
    void OnClickOkButton();
    void OnClickOkDefaultAction() { Hide(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayOpenAnimation();

    engine::Event<>::Id _okSubscription = 0;
};
