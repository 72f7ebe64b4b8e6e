#pragma once

#include "server/math/ForcedStops.h"
#include "server/math/FreeSpinAwards.h"
#include "server/math/LineEvaluator.h"
#include "server/math/ReelSet.h"
#include "server/math/StatefulMachine.h"
#include "server/math/vikings/VikingsBoardGame.h"
#include "server/math/vikings/VikingsOutcome.h"
#include "server/math/vikings/VikingsState.h"

#include <optional>

namespace slotserver::math {

// The Vikings machine: reels of 3, 4, 4, 4 and 3 rows (its field) paid both
// ways, with standard, respin and free-spin reel sets.
// - Free spins: features.freeSpinIcons or more 55 anywhere award
//   pays[55][count - 1] free spins, in free spins too.
// - Sticky respins: features.respinIcons or more of the sticky icon
//   (features.stickyIcon) in a standard or free spin hold those cells; the
//   other cells respin on the respin strips, and every sticky icon that lands
//   joins them. Respins go on while a respin adds one; each pays its lines.
// - The ship: each standard spin that shows a 77 moves the ship one position;
//   at position 8 the next spin plays the shield-and-rune game
//   (VikingsBoardGame), after which the ship starts again at 0.
// Features play in the order bonus game, respins, free spins.
class VikingsMachine : public StatefulMachine<VikingsMachine, VikingsState, VikingsOutcome> {
public:
    explicit VikingsMachine(MachineModel model);

    void Play(VikingsState& state, int requestedBet, std::optional<Feature> forced, Random& random,
              VikingsOutcome& outcome) const;
    // A reel spin of `mode` stopped at `offsets` with the `sticky` cells holding
    // the sticky icon, paid at `bet`.
    void Evaluate(std::string_view mode, const ForcedStops::Offsets& offsets, uint64_t sticky, int bet,
                  VikingsOutcome& outcome) const;
    // The cells of a view that hold the sticky icon.
    uint64_t StickyCells(const View& view) const;

    int BigWinFactor() const { return _parameters.bigWinFactor; }
    void BuildForcedStops() const override { _forced.Build(); }
    bool ForcedStopsBuilt() const override { return _forced.Built(); }

protected:
    std::string NeverPlayedResultJson() const override;

private:
    friend class StatefulMachine<VikingsMachine, VikingsState, VikingsOutcome>;

    struct Parameters {
        int freeSpinIcons = 3;
        int stickyIcon = 1;
        int respinIcons = 3;
        int bigWinFactor = 10;
    };
    // The model by reference: the other constructor reads its parameters from it in the
    // same call, and a by-value model could be moved from before that read.
    VikingsMachine(MachineModel&& model, const Parameters& parameters);
    static Parameters ReadParameters(const MachineModel& model);
    static VikingsBoardGame ReadBoardGame(const MachineModel& model);

    void PlayStandard(VikingsState& state, int bet, std::optional<Feature> forced, Random& random,
                      VikingsOutcome& outcome) const;
    void PlayFreeSpin(VikingsState& state, Random& random, VikingsOutcome& outcome) const;
    void PlayRespin(VikingsState& state, Random& random, VikingsOutcome& outcome) const;
    void PlayBonus(VikingsState& state, Random& random, VikingsOutcome& outcome) const;
    // Starts the respins when enough sticky icons show.
    void StartRespins(VikingsState& state, const VikingsOutcome& outcome) const;
    int FreeSpinsFor(const View& view) const;
    unsigned Classify(const View& view) const;
    std::string Render(const VikingsOutcome& outcome, const VikingsState& after, int requestedBet) const;

    Parameters _parameters;
    LineEvaluator _evaluator;
    ReelSet _standard;
    ReelSet _freeSpins;
    ReelSet _respins;
    VikingsBoardGame _boardGame;
    FreeSpinAwards _freeSpinAwards;
    ForcedStops _forced;
};

}  // namespace slotserver::math
