#pragma once

#include "server/math/ForcedStops.h"
#include "server/math/LineEvaluator.h"
#include "server/math/ReelSet.h"
#include "server/math/StatefulMachine.h"
#include "server/math/carnival/CarnivalMaskGame.h"
#include "server/math/carnival/CarnivalOutcome.h"
#include "server/math/carnival/CarnivalState.h"

#include <optional>

namespace slotserver::math {

// The Carnival machine: five reels of four rows paid both ways, a standard and
// a free-spin reel set, no respins. The character cards 1 and 2 stand stacked
// on the strips; 55 and 77 stand on reels 0, 2 and 4 only.
// - Free spins: features.freeSpinIcons or more 55 anywhere award
//   pays[55][count - 1] free spins, in free spins too.
// - Wild multiply: in free spins a wild in view turns every character card in
//   view into a wild before the lines are paid; the result's view shows it.
// - Mask game: features.bonusIcons or more 77 in a standard spin start it; the
//   next spin plays it.
// Features of one standard spin play in the order mask game, free spins.
class CarnivalMachine : public StatefulMachine<CarnivalMachine, CarnivalState, CarnivalOutcome> {
public:
    explicit CarnivalMachine(MachineModel model);

    // One spin from `state`, which it advances; `forced` applies only to a standard spin.
    void Play(CarnivalState& state, int requestedBet, std::optional<Feature> forced, Random& random,
              CarnivalOutcome& outcome) const;
    // A reel spin of `mode` stopped at `offsets`, paid at `bet` (wild multiply included).
    void Evaluate(std::string_view mode, const ForcedStops::Offsets& offsets, int bet, CarnivalOutcome& outcome) const;

    int BigWinFactor() const { return _parameters.bigWinFactor; }

protected:
    std::string NeverPlayedResultJson() const override;

private:
    friend class StatefulMachine<CarnivalMachine, CarnivalState, CarnivalOutcome>;

    struct Parameters {
        int freeSpinIcons = 3;
        int bonusIcons = 3;
        int bigWinFactor = 10;
    };
    CarnivalMachine(MachineModel model, const Parameters& parameters);
    static Parameters ReadParameters(const MachineModel& model);
    static CarnivalMaskGame ReadMaskGame(const MachineModel& model);

    void PlayStandard(CarnivalState& state, int bet, std::optional<Feature> forced, Random& random,
                      CarnivalOutcome& outcome) const;
    void PlayFreeSpin(CarnivalState& state, Random& random, CarnivalOutcome& outcome) const;
    void PlayBonus(CarnivalState& state, Random& random, CarnivalOutcome& outcome) const;
    int FreeSpinsFor(const View& view) const;
    unsigned Classify(const View& view) const;
    static unsigned ClassifyFreeSpin(const View& view);
    std::string Render(const CarnivalOutcome& outcome, const CarnivalState& after, int requestedBet) const;

    Parameters _parameters;
    LineEvaluator _evaluator;
    ReelSet _standard;
    ReelSet _freeSpins;
    CarnivalMaskGame _maskGame;
    ForcedStops _forced;
    ForcedStops _forcedFreeSpins;
};

}  // namespace slotserver::math
