#pragma once

#include "server/math/ForcedStops.h"
#include "server/math/FreeSpinAwards.h"
#include "server/math/LineEvaluator.h"
#include "server/math/ReelSet.h"
#include "server/math/StatefulMachine.h"
#include "server/math/africa/AfricaBonusGame.h"
#include "server/math/africa/AfricaOutcome.h"
#include "server/math/africa/AfricaState.h"

#include <optional>

namespace slotserver::math {

// The Africa machine: five reels of three rows paid both ways.
// - Three or more free-spin icons (55) anywhere award pays[55][count - 1] free
//   spins on the free-spin strips; free spins can award more the same way.
// - The lion and the lioness landing on a pair of reels mirrored about the
//   centre in a standard spin start the lion respin: from the outer reels two
//   respins, from the reels next to the centre one. The cards walk one reel
//   per respin towards the centre, and the last respin shows a wild on the
//   centre position before it is paid.
// - Enough bonus icons (77) anywhere in a standard spin start the card game,
//   which the next spin plays.
// Features of one standard spin play in the order respins, card game, free
// spins; none of them charges the bet.
class AfricaMachine : public StatefulMachine<AfricaMachine, AfricaState, AfricaOutcome> {
public:
    explicit AfricaMachine(MachineModel model);

    // One spin from `state`, which it advances; `forced` applies only to a
    // standard spin.
    void Play(AfricaState& state, int requestedBet, std::optional<Feature> forced, Random& random,
              AfricaOutcome& outcome) const;

    int BigWinFactor() const { return _parameters.bigWinFactor; }
    void BuildForcedStops() const override { _forced.Build(); }
    bool ForcedStopsBuilt() const override { return _forced.Built(); }

protected:
    std::string NeverPlayedResultJson() const override;

private:
    friend class StatefulMachine<AfricaMachine, AfricaState, AfricaOutcome>;

    struct Parameters {
        int lion = 1;
        int lioness = 2;
        int bonusIcons = 3;
        int startTaps = 3;
        int bigWinFactor = 10;
    };
    // The model by reference: the other constructor reads its parameters from it in the
    // same call, and a by-value model could be moved from before that read.
    AfricaMachine(MachineModel&& model, const Parameters& parameters);
    static void StartOutcome(std::string_view mode, int bet, AfricaOutcome& outcome);
    static void FinishFeatureSpin(AfricaState& state, AfricaOutcome& outcome);
    static void CountFreeSpinsAward(AfricaOutcome& outcome);
    static Parameters ReadParameters(const MachineModel& model);

    void PlayStandard(AfricaState& state, int bet, std::optional<Feature> forced, Random& random,
                      AfricaOutcome& outcome) const;
    void PlayFreeSpin(AfricaState& state, Random& random, AfricaOutcome& outcome) const;
    void PlayRespin(AfricaState& state, Random& random, AfricaOutcome& outcome) const;
    void PlayBonus(AfricaState& state, Random& random, AfricaOutcome& outcome) const;
    void PayLines(AfricaOutcome& outcome) const;
    int FreeSpinsFor(const View& view) const;
    // 2 or 1 respins with the lion's side, or 0 when the pair is not there.
    // Worked out with bit operations on the reels' icons: which reels show the
    // cards is random, and branches on it would often be mispredicted.
    int RespinsFor(const View& view, bool& lionOnLeft) const;
    unsigned Classify(const View& view) const;
    std::string Render(const AfricaOutcome& outcome, const AfricaState& after, int requestedBet) const;

    Parameters _parameters;
    LineEvaluator _evaluator;
    ReelSet _standard;
    ReelSet _freeSpins;
    ReelSet _respins;
    AfricaBonusGame _bonusGame;
    FreeSpinAwards _freeSpinsAwards;
    ForcedStops _forced;  // last: its scan classifies views with the members above
};

}  // namespace slotserver::math
