#pragma once

#include <array>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/Singleton.h"
#include "game/slots/core/IMachineHost.h"
#include "game/slots/core/SlotEnums.h"

// Slides the area that holds both reel sets sideways to bring the other set
// into view when free spins begin or end.
class ReelsChangeAnim : public Singleton<ReelsChangeAnim> {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;

    engine::Ref<engine::GameObject> allSlotsParrent;
    // The machine; set by its controller while it lives.
    IMachineHost* host = nullptr;
    // By SlotType value: [0] the free-spin set in view, [1] the standard set.
    std::array<float, 2> screenPos{};

    void ChangeReel(SlotType changeTo, TypeReel setReels, std::function<void()> onComplite);
    void ChangeReelsAnimation(bool beforeServerCheck, std::function<void()> onComplite = {});
    bool Sliding() const { return _sliding; }

private:
    bool _sliding = false;
};
