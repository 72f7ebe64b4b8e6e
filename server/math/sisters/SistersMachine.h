#pragma once

#include "server/math/ForcedStops.h"
#include "server/math/LineEvaluator.h"
#include "server/math/ReelSet.h"
#include "server/math/StatefulMachine.h"
#include "server/math/WeightedChoice.h"
#include "server/math/sisters/SistersOutcome.h"
#include "server/math/sisters/SistersState.h"

#include <array>
#include <optional>
#include <vector>

namespace slotserver::math {

// The Sisters machine: five reels of four rows paid both ways, a standard and
// a free-spin reel set, no respins and no bonus game.
// - Seasons: every spin plays in summer or winter; after a standard spin the
//   season turns with a chance of one in features.seasonChangeOneIn, and the
//   next spins play in the new season.
// - Sister reveal: the season's sister card (1 in summer, 2 in winter) in view
//   on one of features.sisterReels grows over its whole reel, which then pays
//   as wilds (the view still shows the card, where the client grows it).
// - Free-spin wheel: features.freeSpinIcons or more 55 anywhere spin a wheel
//   whose sectors are labelled by pays[55]; the sector, drawn by
//   features.wheelWeights, gives that many free spins. Free spins can win the
//   wheel again.
// - Lamps: a winning spin lights features.lamps[n] lamps, n being the longest
//   winning run.
class SistersMachine : public StatefulMachine<SistersMachine, SistersState, SistersOutcome> {
public:
    explicit SistersMachine(MachineModel model);

    BaseGameFigures EnumerateBase(int threads) const override;
    void BuildForcedStops() const override {
        _forcedSummer.Build();
        _forcedWinter.Build();
    }
    bool ForcedStopsBuilt() const override { return _forcedSummer.Built() || _forcedWinter.Built(); }

    // One spin from `state`, which it advances; `forced` applies only to a standard spin.
    void Play(SistersState& state, int requestedBet, std::optional<Feature> forced, Random& random,
              SistersOutcome& outcome) const;

    // A spin of `mode` stopped at `offsets` in a season, paid at `bet`: the
    // reveal, the line wins and the lamps (not the wheel).
    void Evaluate(std::string_view mode, const ForcedStops::Offsets& offsets, bool summer, int bet,
                  SistersOutcome& outcome) const;

    int BigWinFactor() const { return _parameters.bigWinFactor; }

protected:
    std::string NeverPlayedResultJson() const override;

private:
    friend class StatefulMachine<SistersMachine, SistersState, SistersOutcome>;

    struct Parameters {
        std::vector<int> sisterReels;
        int seasonChangeOneIn = 10;
        int freeSpinIcons = 3;
        std::vector<int> wheelWeights;
        std::vector<int> lamps;
        int bigWinFactor = 10;
    };
    // The model by reference: the other constructor reads its parameters from it in the
    // same call, and a by-value model could be moved from before that read.
    SistersMachine(MachineModel&& model, const Parameters& parameters);
    static Parameters ReadParameters(const MachineModel& model);

    void PlayStandard(SistersState& state, int bet, std::optional<Feature> forced, Random& random,
                      SistersOutcome& outcome) const;
    ForcedStops::Offsets StandardStops(bool summer, std::optional<Feature> forced, Random& random) const;
    void PlayFreeSpin(SistersState& state, Random& random, SistersOutcome& outcome) const;
    // Reveals the season's sisters and pays the lines of the view they leave.
    void PayView(bool summer, SistersOutcome& outcome) const;
    // Spins the wheel when enough free-spin icons show; the free spins it gives.
    int SpinWheel(Random& random, SistersOutcome& outcome) const;
    unsigned Classify(bool summer, const View& view) const;
    const ForcedStops& Forced(bool summer) const { return summer ? _forcedSummer : _forcedWinter; }
    std::string Render(const SistersOutcome& outcome, const SistersState& after, int requestedBet) const;

    Parameters _parameters;
    LineEvaluator _evaluator;
    ReelSet _standard;
    ReelSet _freeSpins;
    WeightedChoice _wheel;
    ForcedStops _forcedSummer;
    ForcedStops _forcedWinter;
};

}  // namespace slotserver::math
