#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/slots/core/Freespin.h"
#include "game/slots/themes/sisters/WheelSpin.h"

// The Sisters' free-spin wheel: shown when free spins are won, its arrow
// turned by the player's press and stopped on the server's sector, after
// which the free spins start and the wheel goes away.
class WinterFreespin : public Freespin {
public:
    static constexpr int FREE_SPIN_ICON = 55;

    // The wheel's sector labels, clockwise from sector 0.
    std::vector<engine::Ref<engine::Text>> indexes;
    int indexToStop = -1;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::Button> spinButton;
    // The wheel shown while it is due.
    engine::Ref<engine::GameObject> wheel;

    void Start() override;
    void ShowFreespin() override;

    // The arrow's turn, while the arrow spins.
    const std::optional<WheelSpin>& Spin() const { return _spin; }
    bool Spinning() const { return _spin.has_value(); }

private:
    void WriteSectors();
    void SpinArrow();
    engine::Routine TurnArrow();
    void StartFreeSpins();

    std::optional<WheelSpin> _spin;
};
