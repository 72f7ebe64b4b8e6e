#pragma once

#include "server/math/BonusGameMachine.h"
#include "server/math/heavenhell/HeavenHellOutcome.h"
#include "server/math/heavenhell/HeavenHellWheel.h"

namespace slotserver::math {

// The Heaven and Hell machine: five reels of three rows (BonusGameMachine's
// rules). The character cards 1 and 2 stand in stacks of two and three.
// - Wild spread: in free spins every wild on the centre reel turns
//   features.spreadCount further cells of the other reels into wilds, drawn
//   among those that are not wilds yet; the result's view shows them.
// - The bonus game is the wheel (HeavenHellWheel).
class HeavenHellMachine : public BonusGameMachine<HeavenHellMachine, HeavenHellOutcome, 3> {
public:
    explicit HeavenHellMachine(MachineModel model);

    bool ChangeFreeSpinView(View& view, Random& random) const;
    void PlayBonusGame(Random& random, int bet, HeavenHellOutcome& outcome) const;
    void RenderBonus(const HeavenHellOutcome& outcome, nlohmann::json& result) const;

private:
    static unsigned ClassifyFreeSpin(const View& view);
    HeavenHellWheel ReadWheel() const;

    int _spreadCount = 2;
    HeavenHellWheel _wheel;
};

}  // namespace slotserver::math
