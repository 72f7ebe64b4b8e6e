#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off control: a click flips it while it is interactable. The checkmark
// object is shown while it is on. In a group, turning one on turns the others
// off, and the last one on cannot be turned off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<GameObject> checkmark;

    bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& pointer) override;

protected:
    void Awake() override;
    // The checkmark follows the value also when it was set up after Awake.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowCheckmark();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
