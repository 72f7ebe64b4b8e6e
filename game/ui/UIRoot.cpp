/*
 * Drives a scene's popups, windows and overlays from one component, which registers itself in
 * ToolBox::UI so that outside code can reach it. Awake builds the hidden overlays before
 * publishing the root, and OnEnable and OnDisable pair the event subscriptions. Timed work runs
 * either in routines on game time or, for the hand-over dimming, in LateUpdate on real time. The
 * session's messages end in the same popup creation and overlay calls that the rest of the game
 * uses.
 */
#include "game/ui/UIRoot.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/economy/Player.h"
#include "game/economy/Shop.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/net/ServerInfo.h"
#include "game/ui/CountingAnimation.h"
#include "game/ui/ErrorPopup.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/ProfileTab.h"
#include "game/ui/ScenePress.h"
#include "game/ui/SessionUIBridge.h"
#include "game/ui/ShopTab.h"
#include "game/ui/ToolBox.h"
#include "game/ui/ValidationPopup.h"
#include "game/ui/profile/ProfileWindow.h"

void UIRoot::Awake() {
    PopupSetup();
    ToolBox::UI = this;
    // The session exists once the start-up made it; it is bound then (see
    // SessionUIBridge::Bind) and, for later scenes, here.
    if (auto* server = engine::Engine::Current().Scenes().FindObjectOfType<ServerInfo>()) {
        SessionUIBridge::Bind(*server);
    }
}

void UIRoot::OnEnable() {
    _updateSubscription = GameEvents::OnUpdateUI.Subscribe([this] { OnUpdateData(); });
    _backSubscription = engine::Engine::Current().GetEventSystem().onUnhandledKey.Subscribe([this](engine::Key key) {
        if (key == engine::Key::Escape) Back();
    });
}

void UIRoot::OnDisable() {
    // The optional marks whether a subscription is held; resetting it afterwards keeps a second
    // disable from unsubscribing the same id again.
    if (_updateSubscription) GameEvents::OnUpdateUI.Unsubscribe(*_updateSubscription);
    _updateSubscription.reset();
    if (_backSubscription) engine::Engine::Current().GetEventSystem().onUnhandledKey.Unsubscribe(*_backSubscription);
    _backSubscription.reset();
}

namespace {

// The last active object below `root` in hierarchy order (the order things
// are drawn in) that has a T for which `close` returns true.
template <typename T, typename Close>
bool CloseTopmost(engine::GameObject& root, Close close) {
    // Walks children from last to first, and each child's subtree before the child itself, because
    // later siblings and descendants are drawn on top. An inactive child hides its whole subtree,
    // so that is skipped. When `close` refuses, the search goes on to whatever lies beneath.
    for (std::size_t i = root.ChildCount(); i-- > 0;) {
        engine::GameObject& child = root.Child(i);
        if (!child.ActiveSelf()) continue;
        if (CloseTopmost<T>(child, close)) return true;
        if (T* found = child.GetComponent<T>(); found && close(*found)) return true;
    }
    return false;
}

}  // namespace

bool UIRoot::Back() {
    // The whole tree is searched for popups before any window is tried, so a dismissible popup
    // closes first wherever it sits in the hierarchy.
    if (CloseTopmost<Popup>(Owner(), [](Popup& popup) { return popup.Back(); })) return true;
    return CloseTopmost<BaseWindow>(Owner(), [](BaseWindow& window) {
        if (!window.IsShow()) return false;
        window.Close();
        return true;
    });
}

void UIRoot::OnDestroy() {
    // Clears the pointer only while it is still this root's: another root may have registered
    // itself before this one is destroyed.
    if (ToolBox::UI == this) ToolBox::UI = nullptr;
}

void UIRoot::PopupSetup() {
    _pleaseWaitGO = BuildHidden(PLEASE_WAIT_PATH);
    _handOverDim = BuildHidden(HAND_OVER_DIM_PATH);
}

engine::GameObject* UIRoot::BuildHidden(const char* path) {
    const engine::Template* found = engine::Engine::Current().GetResources().Load(path);
    if (!found) return nullptr;
    engine::GameObject& created = engine::Resources::Instantiate(*found, &Owner());
    created.SetActive(false);
    return &created;
}

void UIRoot::KeepDimmedUntilNextPopup(float seconds) {
    if (!_handOverDim) return;
    // A popup created later is added after this object, so the dimming has to be moved to the end
    // again each time it is used.
    _handOverDim->SetAsLastSibling();
    _handOverDim->SetActive(true);
    _handOverSecondsLeft = seconds;
}

void UIRoot::StopKeepingDimmed() {
    if (_handOverDim) _handOverDim->SetActive(false);
}

void UIRoot::LateUpdate() {
    if (!KeepsDimmed()) return;
    // Real time is used so that the dimming still runs out while game time is paused.
    _handOverSecondsLeft -= engine::Time::UnscaledDeltaTime();
    if (_handOverSecondsLeft <= 0 || ShowsADimmedLayer()) StopKeepingDimmed();
}

bool UIRoot::ShowsADimmedLayer() const {
    if (_pleaseWaitGO && _pleaseWaitGO->ActiveSelf()) return true;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        const engine::GameObject& child = Owner().Child(i);
        // A popup that closed this frame is still there until the frame ends.
        if (child.ActiveSelf() && !child.IsDestroyRequested() && child.GetComponent<Popup>()) return true;
    }
    return false;
}

void UIRoot::OpenShop(int tabIndex) {
    if (!shop) {
        engine::Log::Warning("This scene has no shop to open");
        return;
    }
    shop->Open();
    shop->OpenPanel(tabIndex);
    // An index outside 0..2 gets an empty name from ShopTabName, so the press is then reported as
    // just "OpenShop_".
    ReportScenePress("OpenShop_" + std::string(ShopTabName(static_cast<ShopTab>(tabIndex))));
}

void UIRoot::OpenProfile(int tabIndex) {
    if (!profile) {
        engine::Log::Warning("This scene has no profile window to open");
        return;
    }
    profile->Open();
    profile->OpenPanel(tabIndex);
    ReportScenePress("OpenProfile_" + std::string(ProfileTabName(static_cast<ProfileTab>(tabIndex))));
}

Popup* UIRoot::ShowPopupOfType(std::type_index type) {
    return PopupTemplates::Create(engine::Engine::Current().GetResources(), type, Owner());
}

void UIRoot::ShowPleaseWaitPopup(bool state, float showDelay) {
    // A show still pending is dropped either way: left running, it would put
    // the overlay up after its request had already finished.
    if (_pleaseWaitShow) StopRoutine(*_pleaseWaitShow);
    _pleaseWaitShow.reset();
    if (state) {
        _pleaseWaitShow = StartRoutine(ShowPleaseWait(showDelay));
    } else if (_pleaseWaitGO) {
        _pleaseWaitGO->SetActive(false);
    }
}

engine::Routine UIRoot::ShowPleaseWait(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (_pleaseWaitGO) _pleaseWaitGO->SetActive(true);
    // The routine clears its own handle as it ends, so the next ShowPleaseWaitPopup call doesn't
    // try to stop a routine that has finished.
    _pleaseWaitShow.reset();
}

engine::Routine UIRoot::ValueAnimation(engine::Ref<engine::Text> text, std::int64_t startValue, std::int64_t endValue,
                                       float duration, float delay) {
    // Cleared before the delay, so balance changes aren't written at once during the wait either.
    instaUpdateBallance = false;
    co_await engine::WaitForSeconds(delay);
    CountingAnimation count(startValue, endValue, duration);
    while (!count.Finished()) {
        // The ceiling is read anew each frame, so a bet placed during the count lowers the limit
        // from the next step on.
        const std::int64_t shown = count.Step(engine::Time::DeltaTime(), CountCeiling());
        if (text) text->text = Tarvo_Utility::FormatStringNumberWithSpace(shown);
        // No wait follows the last step, so the clearing below happens in the same frame and a
        // final 0 isn't left on screen.
        if (!count.Finished()) co_await engine::EndOfFrame();
    }
    if (count.Shown() <= 0 && text) text->text.clear();
    instaUpdateBallance = true;
}

std::int64_t UIRoot::CountCeiling() const { return Player::Instance()->Model().Balance(); }

void UIRoot::ShowError(const std::string& text, bool isSkip) {
    // One popup serves successive errors until CloseError removes it, so a repeated error replaces
    // the text instead of stacking another popup.
    if (!_errorPopup) _errorPopup = ShowPopup<ErrorPopup>();
    ErrorPopup* popup = _errorPopup.Get();
    if (!popup) {
        engine::Log::Error("No error popup template to show: " + text);
        return;
    }
    popup->SetHeader(ERROR_HEADER);
    popup->SetErrorText(text);
    popup->Show();
    if (isSkip) popup->ShowButton();
}

void UIRoot::CloseError() {
    if (_errorPopup) engine::GameObject::Destroy(_errorPopup->Owner());
    // Destruction completes only at the end of the frame; dropping the reference now makes a
    // ShowError in the same frame build a new popup.
    _errorPopup.Reset();
}

void UIRoot::ShowUpdatePrompt() {
    if (auto* prompt = ShowPopup<ValidationPopup>()) prompt->Show();
}

void UIRoot::HidePleaseWait() { ShowPleaseWaitPopup(false, 0); }
