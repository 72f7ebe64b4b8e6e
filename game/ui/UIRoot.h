#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/text/Text.h"
#include "game/net/ISessionUI.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/IUI.h"
#include "game/ui/PopupQueue.h"

class ErrorPopup;
class ProfileWindow;
class Shop;

// What every scene's UI root does: it owns the scene's popups and windows,
// shows queued popups one at a time, shows the please-wait overlay, counts
// numbers up and down, and shows the session's error and update popups. The
// scene singleton around it is BaseUI<T>.
class UIRoot : public engine::Component, public IUI, public ISessionUI {
public:
    static constexpr const char* PLEASE_WAIT_PATH = "UI/Popups/[Popup]PleaseWait";
    // The dimming that stays up while one popup hands over to the next.
    static constexpr const char* HAND_OVER_DIM_PATH = "UI/Popups/[Popup]HandOverDim";
    static constexpr const char* ERROR_HEADER = "Error";

    engine::Ref<Shop> shop;
    // The scene's profile window; OpenProfile opens it on a tab.
    engine::Ref<ProfileWindow> profile;
    // True while no counting animation of the balance runs; the slot
    // controller writes balance changes at once only then.
    bool instaUpdateBallance = true;

    void OpenProfile(int tabIndex) override;
    void OpenShop(int tabIndex) override;
    void ShowPleaseWaitPopup(bool state, float showDelay) override;

    void AddQueuePopup(std::shared_ptr<QueuePopup> popup) { _queuePopups.AddQueuePopup(std::move(popup)); }
    void OnCompleteQueuePopup() { _queuePopups.OnCompleteQueuePopup(); }
    void ExecuteQueuePopup(QueuePopup& popup) { _queuePopups.ExecuteQueuePopup(popup); }
    const PopupQueue& QueuePopups() const { return _queuePopups; }

    // Counts `text` from startValue to endValue over `duration` seconds of
    // game time after `delay`; start it on this root, stop it early at will.
    engine::Routine ValueAnimation(engine::Ref<engine::Text> text, std::int64_t startValue, std::int64_t endValue,
                                   float duration, float delay);
    // What a rising count may show at most: the player's balance.
    virtual std::int64_t CountCeiling() const;

    engine::GameObject* PleaseWaitOverlay() const { return _pleaseWaitGO.Get(); }

    // Keeps the screen dimmed, above everything shown now, until the next
    // popup or the overlay shows (each brings its own dimming) or `seconds`
    // of real time pass: a popup closing for another that is on its way (a
    // purchase's confirmation for its reward) leaves no bright gap between.
    void KeepDimmedUntilNextPopup(float seconds);
    // Ends that early: nothing follows after all.
    void StopKeepingDimmed();
    bool KeepsDimmed() const { return _handOverDim && _handOverDim->ActiveSelf(); }

    // The session's messages.
    void ShowError(const std::string& text, bool isSkip) override;
    void CloseError() override;
    void ShowUpdatePrompt() override;
    void HidePleaseWait() override;

    // The platform's back button: closes the topmost popup that may be
    // dismissed, else the topmost open window; false when nothing closed.
    bool Back();

protected:
    // Redraws balances, level and name from the player model.
    virtual void OnUpdateData() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    Popup* ShowPopupOfType(std::type_index type) override;

private:
    void PopupSetup();
    engine::GameObject* BuildHidden(const char* path);
    bool ShowsADimmedLayer() const;
    engine::Routine ShowPleaseWait(float delay);

    PopupQueue _queuePopups;
    engine::Ref<engine::GameObject> _pleaseWaitGO;
    std::optional<engine::RoutineHandle> _pleaseWaitShow;
    engine::Ref<engine::GameObject> _handOverDim;
    float _handOverSecondsLeft = 0;
    engine::Ref<ErrorPopup> _errorPopup;
    std::optional<engine::Event<>::Id> _updateSubscription;
    std::optional<engine::Event<engine::Key>::Id> _backSubscription;
};
