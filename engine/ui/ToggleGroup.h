#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Toggles of which at most one is on (tabs, radio choices).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    bool AnyOtherOn(const Toggle& toggle) const;

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void Remove(const Toggle& toggle);
    void TurnOthersOff(const Toggle& on, bool notify);

    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
