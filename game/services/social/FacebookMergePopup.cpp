/*
 * Both buttons lead to Choose, which locks in the first press, raises the static OnChoseSide and
 * then hides and destroys the popup. SetData fills the labels on its own and skips those that are
 * not assigned.
 */
#include "game/services/social/FacebookMergePopup.h"

#include <string>

#include "game/services/GARequests.h"

void FacebookMergePopup::Awake() {
    Popup::Awake();
    if (_fbButton) _fbButton->onClick.Subscribe([this] { ToFBAcc(); });
    if (_localButton) _localButton->onClick.Subscribe([this] { ToLocalAcc(); });
    GARequests::ProfileSelect();
}

void FacebookMergePopup::ToFBAcc() { Choose(SideData::FbSide, "ToFBAcc"); }

void FacebookMergePopup::ToLocalAcc() { Choose(SideData::LocalSide, "ToLocalAcc"); }

// Pressing both buttons in one frame must not send two choices.
void FacebookMergePopup::Choose(SideData side, const char* buttonName) {
    if (_chosen) return;
    _chosen = true;
    for (const auto& button : {_fbButton, _localButton}) {
        if (button) button->interactable = false;
    }
    // Listeners run before Hide, so the popup's object has not yet been passed to Destroy when
    // they are called.
    OnChoseSide.Invoke(side);
    Hide();
    GARequests::InteractProfileSelect(buttonName);
}

void FacebookMergePopup::SetData(const MergeAccountData& fbData, const MergeAccountData& localData) {
    const auto write = [](const engine::Ref<engine::Text>& text, const std::string& value) {
        if (text) text->text = value;
    };
    // Only the social side has a date label; localData._date is not read.
    write(_fbDate, fbData._date);
    write(_fbLevel, std::to_string(fbData._level));
    write(_fbCoins, std::to_string(fbData._coins));
    write(_fbCrystals, std::to_string(fbData._gems));
    write(_localLevel, std::to_string(localData._level));
    write(_localCoins, std::to_string(localData._coins));
    write(_localCrystals, std::to_string(localData._gems));
}

void FacebookMergePopup::Hide() {
    Popup::Hide();
    // Hiding ends the popup's life: its object goes too, so it cannot be shown a second time.
    engine::GameObject::Destroy(Owner());
}
