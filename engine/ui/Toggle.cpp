/*
 * Keeps an on/off value, its checkmark and its group in step; clicks and setters pass through Set,
 * which applies the group's rule.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowCheckmark();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    ShowCheckmark();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::SetGroup(ToggleGroup* group) {
    // The old group is left before the new one is joined; a toggle that is already on wins there.
    if (_group) _group->Remove(*this);
    _group = group;
    if (!group) return;
    group->Add(*this);
    if (_isOn) group->TurnOthersOff(*this, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    ToggleGroup* group = _group.Get();
    if (!on && group && !group->allowSwitchOff && !group->AnyOtherOn(*this)) return;
    // Stored before the others are turned off, so their listeners already see this one on.
    _isOn = on;
    ShowCheckmark();
    if (on && group) group->TurnOthersOff(*this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowCheckmark() {
    if (checkmark && checkmark->ActiveSelf() != _isOn) checkmark->SetActive(_isOn);
}

}  // namespace engine
