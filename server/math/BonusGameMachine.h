#pragma once

#include "server/math/BonusGameState.h"
#include "server/math/ForcedStops.h"
#include "server/math/FreeSpinAwards.h"
#include "server/math/LineEvaluator.h"
#include "server/math/ModelFeatures.h"
#include "server/math/ReelSet.h"
#include "server/math/StatefulMachine.h"

#include <algorithm>
#include <optional>
#include <string>

namespace slotserver::math {

// A machine of five reels of ROWS rows paid both ways, with a standard and a
// free-spin reel set and a bonus game, no respins:
// - features.freeSpinIcons or more 55 anywhere award pays[55][count - 1] free
//   spins (the last entry for more), in free spins too;
// - features.bonusIcons or more 77 in a standard spin start the bonus game,
//   which the next spin plays, before the free spins of the same spin;
// - the machine's own free-spin feature changes a free spin's view before it
//   is paid; forcing it gives free spins whose first spin shows it.
// Derived supplies
//   bool ChangeFreeSpinView(View&, Random&) const;  // true when its feature showed
//   void PlayBonusGame(Random&, int bet, Outcome&) const;  // sets outcome.win
//   void RenderBonus(const Outcome&, nlohmann::json& result) const;
// Outcome derives from SpinOutcome and has a bool bonusRound.
template <class Derived, class Outcome, int ROWS>
class BonusGameMachine : public StatefulMachine<Derived, BonusGameState<ROWS>, Outcome> {
public:
    using State = BonusGameState<ROWS>;
    using Offsets = ForcedStops::Offsets;

    void BuildForcedStops() const override {
        _forced.Build();
        _forcedFreeSpins.Build();
    }
    bool ForcedStopsBuilt() const override { return _forced.Built() || _forcedFreeSpins.Built(); }

    // One spin from `state`, which it advances; `forced` applies only to a standard spin.
    void Play(State& state, int requestedBet, std::optional<Feature> forced, Random& random, Outcome& outcome) const {
        if (state.bonusPending) {
            PlayBonus(state, random, outcome);
        } else if (state.freeSpinsLeft > 0) {
            PlayFreeSpin(state, random, outcome);
        } else {
            PlayStandard(state, requestedBet, forced, random, outcome);
        }
    }

    // A reel spin of `mode` stopped at `offsets`, paid at `bet`, the free-spin feature included.
    void Evaluate(std::string_view mode, const Offsets& offsets, int bet, Random& random, Outcome& outcome) const {
        outcome.Start(mode, bet);
        outcome.bonusRound = false;
        (mode == MODE_FREESPINS ? _freeSpins : _standard).Stop(offsets, outcome.view);
        outcome.special = mode == MODE_FREESPINS && Self().ChangeFreeSpinView(outcome.view, random);
        _evaluator.Evaluate(outcome.view, outcome.wins);
        outcome.win = outcome.wins.totalCoef * (bet / _evaluator.LineCount());
        outcome.freeSpinsAwarded = FreeSpinsFor(outcome.view);
        if (outcome.freeSpinsAwarded > 0) {
            outcome.AddExtraHit(SCATTER_ICON, outcome.view.scatters);
        }
    }

    int BigWinFactor() const { return _bigWinFactor; }

    std::string Render(const Outcome& outcome, const State& after, int requestedBet) const {
        nlohmann::json result = ResultJson::Common(outcome, this->Model().rows, requestedBet);
        result["nextModes"] = ResultJson::NextModes(after.bonusPending, after.freeSpinsLeft);
        if (outcome.bonusRound) {
            Self().RenderBonus(outcome, result);
        }
        return result.dump();
    }

protected:
    // `classifyFreeSpin` answers ForcedStops::Bit(freeSpinFeature) for a
    // free-spin view that shows the machine's feature.
    BonusGameMachine(MachineModel model, Feature freeSpinFeature, unsigned (*classifyFreeSpin)(const View&))
        : StatefulMachine<Derived, State, Outcome>(std::move(model)),
          _freeSpinFeature(freeSpinFeature),
          _freeSpinAwards(Features().PayRow(SCATTER_ICON), Features().Int("freeSpinIcons", 1, 5 * ROWS)),
          _bonusIcons(Features().Int("bonusIcons", 1, 5 * ROWS)),
          _bigWinFactor(Features().Int("bigWinFactor", 1, 100000)),
          _evaluator(this->Model()),
          _standard(this->Model(), MODE_STANDARD),
          _freeSpins(this->Model(), MODE_FREESPINS),
          _forced(_standard, [this](const View& view) { return Classify(view); }, this->Model().fileName,
                  {Feature::FreeSpins, Feature::Bonus, Feature::BigWin}),
          _forcedFreeSpins(_freeSpins, classifyFreeSpin, this->Model().fileName, {freeSpinFeature}, MODE_FREESPINS) {}

    // The model's features, its rows, reel sets and free-spin pay row checked.
    ModelFeatures Features() const {
        ModelFeatures features(this->Model());
        features.RequireRows(std::vector<int>(5, ROWS), "five reels of its rows");
        features.RequireMode(MODE_FREESPINS);
        features.PayRow(SCATTER_ICON);
        return features;
    }

    std::string NeverPlayedResultJson() const override {
        const int bet = this->Model().bets.front();
        Outcome outcome;
        Random unused(0);
        Evaluate(MODE_STANDARD, _forced.Quiet(), bet, unused, outcome);
        State after;
        after.bet = bet;
        return Render(outcome, after, bet);
    }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }

    void PlayStandard(State& state, int bet, std::optional<Feature> forced, Random& random, Outcome& outcome) const {
        const std::optional<Feature> stops = forced == _freeSpinFeature ? std::optional(Feature::FreeSpins) : forced;
        const bool stopsForced = stops && _forced.Has(*stops);
        Evaluate(MODE_STANDARD, stopsForced ? _forced.Pick(*stops, random) : _standard.Draw(random), bet, random,
                 outcome);
        state = State{};
        state.bet = bet;
        state.lastView = outcome.view;
        state.freeSpinsLeft = outcome.freeSpinsAwarded;
        state.freeSpinForced = stopsForced && forced == _freeSpinFeature;
        state.bonusPending = outcome.bonusTriggered = outcome.view.bonusIcons >= _bonusIcons;
    }

    void PlayFreeSpin(State& state, Random& random, Outcome& outcome) const {
        const Offsets& offsets =
            state.freeSpinForced ? _forcedFreeSpins.Pick(_freeSpinFeature, random) : _freeSpins.Draw(random);
        Evaluate(MODE_FREESPINS, offsets, state.bet, random, outcome);
        state.freeSpinForced = false;
        state.freeSpinsLeft += outcome.freeSpinsAwarded - 1;
        state.lastView = outcome.view;
        state.Collect(outcome, state.IsStandard());
    }

    void PlayBonus(State& state, Random& random, Outcome& outcome) const {
        outcome.Start(MODE_BONUS, state.bet);
        outcome.view = state.lastView;
        outcome.bonusRound = true;
        Self().PlayBonusGame(random, state.bet, outcome);
        state.bonusPending = false;
        state.Collect(outcome, state.IsStandard());
    }

    int FreeSpinsFor(const View& view) const { return _freeSpinAwards.For(view.scatters); }

    unsigned Classify(const View& view) const {
        unsigned kinds = 0;
        if (FreeSpinsFor(view) > 0) {
            kinds |= ForcedStops::Bit(Feature::FreeSpins);
        }
        if (view.bonusIcons >= _bonusIcons) {
            kinds |= ForcedStops::Bit(Feature::Bonus);
        }
        LineWins wins;
        _evaluator.Evaluate(view, wins);
        const unsigned lines = ForcedStops::LineKind(wins, _bigWinFactor, _evaluator.LineCount());
        // A feature's spin that also wins big shows two things, and is kept for neither.
        return kinds != 0 ? kinds | (lines & ~ForcedStops::QUIET) : lines;
    }

    Feature _freeSpinFeature;
    FreeSpinAwards _freeSpinAwards;
    int _bonusIcons;
    int _bigWinFactor;
    LineEvaluator _evaluator;
    ReelSet _standard;
    ReelSet _freeSpins;
    ForcedStops _forced;
    ForcedStops _forcedFreeSpins;
};

}  // namespace slotserver::math
