#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/slots/core/SlotLogic.h"

// The three masks over reels 0, 2 and 4: after each spin a mask flashes
// green when its reel shows the free-spin icon, red for the bonus icon, both
// for both, and swells for a moment.
class CarnivalSlotLogic : public SlotLogic {
public:
    static constexpr float PULSE_SCALE = 1.2f;
    static constexpr float PULSE_SECONDS = 0.3f;
    static constexpr float PULSE_HOLD_SECONDS = 1.0f;

    engine::Ref<engine::GameObject> _leftMask;
    engine::Ref<engine::GameObject> _middleMask;
    engine::Ref<engine::GameObject> _rightMask;
    // The view of a reel of the set on screen, top row first; set by the machine.
    std::function<std::vector<int>(int indexReel)> viewOfReel;

    // The trigger a reel's view sets on its mask; empty for none.
    static std::string_view TriggerFor(const std::vector<int>& view);

    void StartLogic() override;
    void Hide() override {}
    void FastHide() override {}
    void SpecialLogic() override {}

protected:
    void Awake() override;

private:
    void Flash(engine::GameObject& mask, const std::vector<int>& view);

    std::array<engine::Ref<engine::GameObject>, 3> _arrayMasks;
};
