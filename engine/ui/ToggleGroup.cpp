/*
 * Keeps the list of member toggles and switches the others off when one goes on. Toggles join and
 * leave through Toggle::SetGroup.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : _toggles) {
        if (toggle && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(_toggles.begin(), _toggles.end(),
                       [&](const Ref<Toggle>& other) { return other && other.Get() != &toggle && other->IsOn(); });
}

void ToggleGroup::Add(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(const Toggle& toggle) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(_toggles, [&](const Ref<Toggle>& entry) { return !entry || entry.Get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
    const std::vector<Ref<Toggle>> toggles = _toggles;  // listeners may regroup
    for (const auto& toggle : toggles) {
        if (toggle && toggle.Get() != &on && toggle->IsOn()) {
            // Written directly because Set would apply the switch-off rule again. Flag and
            // checkmark change before the event, so a listener sees the toggle already off.
            toggle->_isOn = false;
            toggle->ShowCheckmark();
            if (notify) toggle->onValueChanged.Invoke(false);
        }
    }
}

}  // namespace engine
