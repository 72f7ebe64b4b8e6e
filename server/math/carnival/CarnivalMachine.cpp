#include "server/math/carnival/CarnivalMachine.h"

#include "server/math/ModelFeatures.h"
#include "server/math/ResultJson.h"

#include <nlohmann/json.hpp>

namespace slotserver::math {
namespace {

using nlohmann::json;

constexpr int REELS = 5;
constexpr int ROWS = 4;

bool IsCharacter(int icon) { return icon == 1 || icon == 2; }

// In free spins a wild in view turns every character card into a wild; true when one turned.
bool MultiplyWilds(View& view) {
    bool wild = false;
    bool character = false;
    for (int reel = 0; reel < REELS; ++reel) {
        for (int row = 0; row < ROWS; ++row) {
            wild = wild || view.At(reel, row) == WILD_ICON;
            character = character || IsCharacter(view.At(reel, row));
        }
    }
    if (!wild || !character) {
        return false;
    }
    for (int reel = 0; reel < REELS; ++reel) {
        for (int row = 0; row < ROWS; ++row) {
            if (IsCharacter(view.At(reel, row))) {
                view.Set(reel, row, WILD_ICON);
            }
        }
    }
    return true;
}

}  // namespace

CarnivalMachine::CarnivalMachine(MachineModel model) : CarnivalMachine(std::move(model), ReadParameters(model)) {}

CarnivalMachine::CarnivalMachine(MachineModel model, const Parameters& parameters)
    : StatefulMachine(std::move(model)),
      _parameters(parameters),
      _evaluator(Model()),
      _standard(Model(), MODE_STANDARD),
      _freeSpins(Model(), MODE_FREESPINS),
      _maskGame(ReadMaskGame(Model())),
      _forced(_standard, [this](const View& view) { return Classify(view); }, Model().fileName,
              {Feature::FreeSpins, Feature::Bonus, Feature::BigWin}),
      _forcedFreeSpins(_freeSpins, ClassifyFreeSpin, Model().fileName, {Feature::WildMultiply}, MODE_FREESPINS) {}

CarnivalMachine::Parameters CarnivalMachine::ReadParameters(const MachineModel& model) {
    const ModelFeatures features(model);
    features.RequireRows(std::vector<int>(REELS, ROWS), "five reels of four rows");
    features.RequireMode(MODE_FREESPINS);
    features.PayRow(SCATTER_ICON);
    Parameters parameters;
    parameters.freeSpinIcons = features.Int("freeSpinIcons", 1, REELS * ROWS);
    parameters.bonusIcons = features.Int("bonusIcons", 1, REELS * ROWS);
    parameters.bigWinFactor = features.Int("bigWinFactor", 1, 100000);
    return parameters;
}

CarnivalMaskGame CarnivalMachine::ReadMaskGame(const MachineModel& model) {
    const ModelFeatures features(model);
    const std::vector<int> counts = features.IntList("masks", 0, MAX_MASKS, 3, 3);
    return CarnivalMaskGame({counts[0], counts[1], counts[2]}, features.IntList("maskCosts", 0, 10000, 1, MAX_MASKS),
                            features.Int("startTaps", 1, MAX_MASKS), model.fileName);
}

void CarnivalMachine::Play(CarnivalState& state, int requestedBet, std::optional<Feature> forced, Random& random,
                           CarnivalOutcome& outcome) const {
    const std::string_view mode = state.NextMode();
    if (mode == MODE_BONUS) {
        PlayBonus(state, random, outcome);
    } else if (mode == MODE_FREESPINS) {
        PlayFreeSpin(state, random, outcome);
    } else {
        PlayStandard(state, requestedBet, forced, random, outcome);
    }
}

void CarnivalMachine::Evaluate(std::string_view mode, const ForcedStops::Offsets& offsets, int bet,
                               CarnivalOutcome& outcome) const {
    outcome.Start(mode, bet);
    outcome.bonusRound = false;
    (mode == MODE_FREESPINS ? _freeSpins : _standard).Stop(offsets, outcome.view);
    outcome.special = mode == MODE_FREESPINS && MultiplyWilds(outcome.view);
    _evaluator.Evaluate(outcome.view, outcome.wins);
    outcome.win = outcome.wins.totalCoef * (bet / _evaluator.LineCount());
    outcome.freeSpinsAwarded = FreeSpinsFor(outcome.view);
    if (outcome.freeSpinsAwarded > 0) {
        outcome.AddExtraHit(SCATTER_ICON, outcome.view.scatters);
    }
}

void CarnivalMachine::PlayStandard(CarnivalState& state, int bet, std::optional<Feature> forced, Random& random,
                                   CarnivalOutcome& outcome) const {
    // Wild multiply is forced through free spins whose first spin shows it.
    const std::optional<Feature> stops = forced == Feature::WildMultiply ? std::optional(Feature::FreeSpins) : forced;
    const bool stopsForced = stops && _forced.Has(*stops);
    Evaluate(MODE_STANDARD, stopsForced ? _forced.Pick(*stops, random) : _standard.Draw(random), bet, outcome);
    state = CarnivalState{};
    state.bet = bet;
    state.lastView = outcome.view;
    state.freeSpinsLeft = outcome.freeSpinsAwarded;
    state.wildsForced = stopsForced && forced == Feature::WildMultiply;
    state.bonusPending = outcome.bonusTriggered = outcome.view.bonusIcons >= _parameters.bonusIcons;
}

void CarnivalMachine::PlayFreeSpin(CarnivalState& state, Random& random, CarnivalOutcome& outcome) const {
    const bool forced = state.wildsForced;
    Evaluate(MODE_FREESPINS, forced ? _forcedFreeSpins.Pick(Feature::WildMultiply, random) : _freeSpins.Draw(random),
             state.bet, outcome);
    state.wildsForced = false;
    state.freeSpinsLeft += outcome.freeSpinsAwarded - 1;
    state.lastView = outcome.view;
    state.Collect(outcome, state.IsStandard());
}

void CarnivalMachine::PlayBonus(CarnivalState& state, Random& random, CarnivalOutcome& outcome) const {
    outcome.Start(MODE_BONUS, state.bet);
    outcome.view = state.lastView;
    outcome.bonusRound = true;
    _maskGame.Play(random, state.bet, outcome.masks);
    outcome.win = outcome.masks.win;
    state.bonusPending = false;
    state.Collect(outcome, state.IsStandard());
}

int CarnivalMachine::FreeSpinsFor(const View& view) const {
    if (view.scatters < _parameters.freeSpinIcons) {
        return 0;
    }
    const std::vector<int>& awards = Model().pays.at(SCATTER_ICON);
    return awards[static_cast<size_t>(std::min<int>(view.scatters, static_cast<int>(awards.size())) - 1)];
}

unsigned CarnivalMachine::Classify(const View& view) const {
    unsigned kinds = 0;
    if (FreeSpinsFor(view) > 0) {
        kinds |= ForcedStops::Bit(Feature::FreeSpins);
    }
    if (view.bonusIcons >= _parameters.bonusIcons) {
        kinds |= ForcedStops::Bit(Feature::Bonus);
    }
    if (kinds != 0) {
        return kinds;
    }
    LineWins wins;
    _evaluator.Evaluate(view, wins);
    return ForcedStops::LineKind(wins, _parameters.bigWinFactor, _evaluator.LineCount());
}

unsigned CarnivalMachine::ClassifyFreeSpin(const View& view) {
    View turned = view;
    return MultiplyWilds(turned) ? ForcedStops::Bit(Feature::WildMultiply) : 0u;
}

std::string CarnivalMachine::Render(const CarnivalOutcome& outcome, const CarnivalState& after,
                                    int requestedBet) const {
    json result = ResultJson::Common(outcome, Model().rows, requestedBet);
    result["nextModes"] = ResultJson::NextModes(after.bonusPending, after.freeSpinsLeft);
    if (outcome.bonusRound) {
        const MaskRound& round = outcome.masks;
        json masks = json::array();
        json costs = json::array();
        for (int i = 0; i < round.buttons; ++i) {
            masks.push_back(static_cast<int>(round.masks[static_cast<size_t>(i)]));
            costs.push_back(round.costs[static_cast<size_t>(i)]);
        }
        json sequence = json::array();
        for (int k = 0; k < round.length; ++k) {
            sequence.push_back(round.sequence[static_cast<size_t>(k)]);
        }
        result["bonusCards"] = {{"array", masks}};
        result["bonusCardsCost"] = {{"array", costs}};
        result["bonusSequence"] = sequence;
        result["bonusWin"] = round.win;
    }
    return result.dump();
}

std::string CarnivalMachine::NeverPlayedResultJson() const {
    const int bet = Model().bets.front();
    CarnivalOutcome outcome;
    Evaluate(MODE_STANDARD, _forced.Quiet(), bet, outcome);
    CarnivalState after;
    after.bet = bet;
    return Render(outcome, after, bet);
}

}  // namespace slotserver::math
