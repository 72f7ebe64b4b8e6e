#pragma once

#include "server/math/BonusGameMachine.h"
#include "server/math/carnival/CarnivalMaskGame.h"
#include "server/math/carnival/CarnivalOutcome.h"

namespace slotserver::math {

// The Carnival machine: five reels of four rows (BonusGameMachine's rules).
// The character cards 1 and 2 stand stacked on the strips; 55 and 77 stand on
// reels 0, 2 and 4 only.
// - Wild multiply: in free spins a wild in view turns every character card in
//   view into a wild before the lines are paid; the result's view shows it.
// - The bonus game is the mask game (CarnivalMaskGame).
class CarnivalMachine : public BonusGameMachine<CarnivalMachine, CarnivalOutcome, 4> {
public:
    explicit CarnivalMachine(MachineModel model);

    bool ChangeFreeSpinView(View& view, Random& random) const;
    void PlayBonusGame(Random& random, int bet, CarnivalOutcome& outcome) const;
    void RenderBonus(const CarnivalOutcome& outcome, nlohmann::json& result) const;

private:
    static unsigned ClassifyFreeSpin(const View& view);
    CarnivalMaskGame ReadMaskGame() const;

    CarnivalMaskGame _maskGame;
};

}  // namespace slotserver::math
