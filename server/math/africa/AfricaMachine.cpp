/*
 * Plays one Africa spin from the stored state and writes the result as JSON. Play picks one of
 * four handlers by the state; each starts the outcome, fills its view, works out the win and
 * updates the state, and Render then reads both. A standard spin replaces the whole state, while
 * feature spins count down what it left and end in FinishFeatureSpin, which keeps the running
 * total. Classify applies the same trigger tests as PlayStandard, and the two must stay in step,
 * or the forced stops would show other features than asked for.
 */
#include "server/math/africa/AfricaMachine.h"

#include "server/math/ModelFeatures.h"
#include "server/math/ResultJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace slotserver::math {
namespace {

using nlohmann::json;

constexpr int REELS = 5;
constexpr int ROWS = 3;
constexpr int CENTRE_REEL = 2;
constexpr int CENTRE_ROW = 1;
constexpr std::string_view OUTCOME_TYPE = "OK";

json RespinHolder(const AfricaState& state) {
    // The client places the lion cards from these: entry 1 set while they
    // stand on the outer reels, entry 0 once they stand next to the centre.
    json holder{nullptr, nullptr};
    // An outer pair with the lion on the left gives [null, true] after the standard spin, [true,
    // null] after the first respin and [null, null] after the last.
    if (state.respinsLeft == 2) {
        holder[1] = state.lionOnLeft;
    } else if (state.respinsLeft == 1) {
        holder[0] = state.lionOnLeft;
    }
    return holder;
}

json CardCosts(const BonusRound& round, int bet) {
    json costs = json::array();
    for (const uint8_t value : round.cards) {
        // Only coin cards have a price: value 5 at bet 20 gives 100, while a tap card such as 32
        // gives 0. The cast widens before the multiplication, so a large bet does not overflow
        // int.
        costs.push_back(value <= 10 ? static_cast<int64_t>(value) * bet : 0);
    }
    return costs;
}

}  // namespace

AfricaMachine::AfricaMachine(MachineModel model) : AfricaMachine(std::move(model), ReadParameters(model)) {}

// The base takes the model first, so the members after it must read it through Model() and not
// through the parameter, which has been moved from by then.
AfricaMachine::AfricaMachine(MachineModel&& model, const Parameters& parameters)
    : StatefulMachine(std::move(model)),
      _parameters(parameters),
      _evaluator(Model()),
      _standard(Model(), MODE_STANDARD),
      _freeSpins(Model(), MODE_FREESPINS),
      _respins(Model(), MODE_RESPINS),
      _bonusGame(Model().Strips(MODE_BONUS)[0], parameters.startTaps,
                 *std::max_element(Model().bets.begin(), Model().bets.end()), Model().fileName, "reels.BONUS[0]"),
      _freeSpinsAwards(Model().pays.at(SCATTER_ICON), 1),
      _forced(
          _standard, [this](const View& view) { return Classify(view); }, Model().fileName) {}

AfricaMachine::Parameters AfricaMachine::ReadParameters(const MachineModel& model) {
    const ModelFeatures features(model);
    features.RequireRows(std::vector<int>(REELS, ROWS), "five reels of three rows");
    features.RequireMode(MODE_FREESPINS);
    features.RequireMode(MODE_RESPINS);
    features.RequireMode(MODE_BONUS);
    Parameters parameters;
    // Both cards must lie in 1 to 63, because RespinsFor looks them up as bits of View::present,
    // where other icons have no bit.
    parameters.lion = features.Int("lion", 1, 63);
    parameters.lioness = features.Int("lioness", 1, 63);
    parameters.bonusIcons = features.Int("bonusIcons", 1, REELS * ROWS);
    parameters.startTaps = features.Int("startTaps", 1, BONUS_CARDS);
    parameters.bigWinFactor = features.Int("bigWinFactor", 1, 100000);
    // With one icon for both, RespinsFor could not tell which side the lion is on, and two equal
    // icons on mirrored reels would count as a pair.
    if (parameters.lion == parameters.lioness) {
        features.Fail("features.lioness", "the same icon as the lion");
    }
    features.PayRow(SCATTER_ICON);
    return parameters;
}

void AfricaMachine::StartOutcome(std::string_view mode, int bet, AfricaOutcome& outcome) {
    outcome.Start(mode, bet);
    // An outcome can be used again for another spin, and its bonus member then still holds the
    // earlier round. This flag keeps Render from reading it.
    outcome.bonusRound = false;
}

void AfricaMachine::Play(AfricaState& state, int requestedBet, std::optional<Feature> forced, Random& random,
                         AfricaOutcome& outcome) const {
    // The mode is read once, before a handler changes the state. Only PlayStandard gets the
    // requested bet and the forced feature; the other handlers pay at state.bet, so a bet changed
    // in the middle of a feature does not alter its wins.
    const std::string_view mode = state.NextMode();
    if (mode == MODE_RESPINS) {
        PlayRespin(state, random, outcome);
    } else if (mode == MODE_BONUS) {
        PlayBonus(state, random, outcome);
    } else if (mode == MODE_FREESPINS) {
        PlayFreeSpin(state, random, outcome);
    } else {
        PlayStandard(state, requestedBet, forced, random, outcome);
    }
}

void AfricaMachine::PlayStandard(AfricaState& state, int bet, std::optional<Feature> forced, Random& random,
                                 AfricaOutcome& outcome) const {
    StartOutcome(MODE_STANDARD, bet, outcome);
    if (forced) {
        _standard.Stop(_forced.Pick(*forced, random), outcome.view);
    } else {
        _standard.Spin(random, outcome.view);
    }
    PayLines(outcome);
    // Replacing the whole state drops the old savedWin and counters, so it has to come before the
    // features are filled in below. The win of the standard spin itself does not go into savedWin.
    state = AfricaState{.bet = bet, .lastView = outcome.view};
    state.freeSpinsLeft = outcome.freeSpinsAwarded = FreeSpinsFor(outcome.view);
    CountFreeSpinsAward(outcome);
    // RespinsFor writes lionOnLeft through its reference and leaves the false set above when there
    // is no pair.
    state.respinsLeft = RespinsFor(outcome.view, state.lionOnLeft);
    outcome.respinTriggered = state.respinsLeft > 0;
    state.bonusPending = outcome.bonusTriggered = outcome.view.bonusIcons >= _parameters.bonusIcons;
}

void AfricaMachine::PlayFreeSpin(AfricaState& state, Random& random, AfricaOutcome& outcome) const {
    StartOutcome(MODE_FREESPINS, state.bet, outcome);
    _freeSpins.Spin(random, outcome.view);
    PayLines(outcome);
    outcome.freeSpinsAwarded = FreeSpinsFor(outcome.view);
    CountFreeSpinsAward(outcome);
    // The spin just played is taken off and the new award added: 5 left and 10 awarded leave 14. A
    // lion pair or bonus icons in this view start nothing.
    state.freeSpinsLeft += outcome.freeSpinsAwarded - 1;
    state.lastView = outcome.view;
    FinishFeatureSpin(state, outcome);
}

void AfricaMachine::PlayRespin(AfricaState& state, Random& random, AfricaOutcome& outcome) const {
    StartOutcome(MODE_RESPINS, state.bet, outcome);
    _respins.Spin(random, outcome.view);
    // Counting down first makes zero mark the last respin: from 2, the first respin leaves 1 and
    // keeps its view, the second leaves 0 and gets the wild. Set also clears candidatesKnown, so
    // that PayLines judges the lines with the wild in place.
    --state.respinsLeft;
    if (state.respinsLeft == 0) {
        // The lion and the lioness meet on the centre reel and leave a wild.
        outcome.view.Set(CENTRE_REEL, CENTRE_ROW, WILD_ICON);
    }
    PayLines(outcome);
    // A card game still pending will show this view, wild included, and not that of the standard
    // spin.
    state.lastView = outcome.view;
    FinishFeatureSpin(state, outcome);
}

void AfricaMachine::PlayBonus(AfricaState& state, Random& random, AfricaOutcome& outcome) const {
    StartOutcome(MODE_BONUS, state.bet, outcome);
    outcome.view = state.lastView;
    outcome.bonusRound = true;
    _bonusGame.Play(random, state.bet, outcome.bonus);
    outcome.win = outcome.bonus.win;
    // Cleared before FinishFeatureSpin, whose IsStandard test would otherwise still see a feature
    // pending and keep the total.
    state.bonusPending = false;
    FinishFeatureSpin(state, outcome);
}

// Callers update their counters first, since IsStandard decides here whether the last feature spin
// is over. Feature wins of 30, 0 and 50 report 30, 30 and 80; the outcome takes the total before
// the state's copy is cleared.
void AfricaMachine::FinishFeatureSpin(AfricaState& state, AfricaOutcome& outcome) {
    state.savedWin += outcome.win;
    outcome.savedWin = state.savedWin;
    if (state.IsStandard()) {
        state.savedWin = 0;
    }
}

void AfricaMachine::PayLines(AfricaOutcome& outcome) const {
    _evaluator.Evaluate(outcome.view, outcome.wins);
    // Coefficients apply to the bet per line, which is worked out first in whole coins: bet 50 on
    // 25 lines is 2 a line, so a total coefficient of 15 pays 30.
    outcome.win = outcome.wins.totalCoef * (outcome.bet / _evaluator.LineCount());
}

void AfricaMachine::CountFreeSpinsAward(AfricaOutcome& outcome) {
    if (outcome.freeSpinsAwarded > 0) {
        outcome.AddExtraHit(SCATTER_ICON, outcome.view.scatters);
    }
}

int AfricaMachine::FreeSpinsFor(const View& view) const { return _freeSpinsAwards.For(view.scatters); }

int AfricaMachine::RespinsFor(const View& view, bool& lionOnLeft) const {
    // 1 when the lion shows on reel `lionReel` and the lioness on `lionessReel`.
    const auto pair = [&view, this](int lionReel, int lionessReel) {
        // Shifts bind tighter than &, so each reel's mask is moved until its card's bit is bit 0,
        // and the result is 1 only when both bits are set.
        return static_cast<int>(view.present[lionReel] >> _parameters.lion &
                                view.present[lionessReel] >> _parameters.lioness & 1);
    };
    // The outer pair first: from there the walk to the centre takes two
    // respins; on either pair the lion on the left first.
    const int outerLeft = pair(0, REELS - 1);
    const int outer = outerLeft | pair(REELS - 1, 0);
    const int innerLeft = pair(1, REELS - 2);
    const int inner = innerLeft | pair(REELS - 2, 1);
    // An outer pair hides an inner one: with both in view the result is 2, not 3.
    const int respins = outer != 0 ? 2 : inner;
    const bool left = (outer != 0 ? outerLeft : innerLeft) != 0;
    lionOnLeft = respins > 0 ? left : lionOnLeft;
    return respins;
}

unsigned AfricaMachine::Classify(const View& view) const {
    unsigned kinds = 0;
    // Needed only to fill the reference parameter; the side does not affect the kind.
    bool lionOnLeft = false;
    if (FreeSpinsFor(view) > 0) {
        kinds |= ForcedStops::Bit(Feature::FreeSpins);
    }
    if (RespinsFor(view, lionOnLeft) > 0) {
        kinds |= ForcedStops::Bit(Feature::Respin);
    }
    if (view.bonusIcons >= _parameters.bonusIcons) {
        kinds |= ForcedStops::Bit(Feature::Bonus);
    }
    LineWins wins;
    _evaluator.Evaluate(view, wins);
    // QUIET is masked out below once a feature is in view, so stops without a line win but with a
    // trigger do not count as quiet.
    const unsigned lines = ForcedStops::LineKind(wins, _parameters.bigWinFactor, _evaluator.LineCount());
    // A feature's spin that also wins big shows two things, and is kept for neither.
    return kinds != 0 ? kinds | (lines & ~ForcedStops::QUIET) : lines;
}

std::string AfricaMachine::Render(const AfricaOutcome& outcome, const AfricaState& after, int requestedBet) const {
    // The two bets can differ during a feature, which is paid at the bet that started it. The
    // nextModes part describes the state after the spin, so rsFinished is true only on the respin
    // that brought the count to zero.
    json result{
        {"bet", requestedBet},
        {"appliedBet", outcome.bet},
        {"win", outcome.win},
        {"savedWin", outcome.savedWin},
        {"view", {{"view", ResultJson::ViewCells(outcome.view, Model().rows)}}},
        {"offsets", ResultJson::Offsets(outcome.view, REELS)},
        {"currMode", outcome.mode},
        {"type", OUTCOME_TYPE},
        {"icons", ResultJson::Icons(outcome.wins)},
        {"nextModes",
         {{"bonus", after.bonusPending},
          {"fsCnt", after.freeSpinsLeft},
          {"rsHolder", RespinHolder(after)},
          {"rsCnt", after.respinsLeft},
          {"rsFinished", outcome.mode == MODE_RESPINS && after.respinsLeft == 0}}},
        {"bonusWin", outcome.bonusRound ? outcome.bonus.win : 0},
    };
    if (outcome.bonusRound) {
        json cards = json::array();
        for (const uint8_t value : outcome.bonus.cards) {
            cards.push_back(value);
        }
        json sequence = json::array();
        // All twelve cards are sent, revealed or not, but the sequence stops at length, since the
        // entries after it are not in use.
        for (int k = 0; k < outcome.bonus.length; ++k) {
            sequence.push_back(outcome.bonus.sequence[k]);
        }
        result["bonusCards"] = {{"array", cards}};
        result["bonusCardsCost"] = {{"array", CardCosts(outcome.bonus, outcome.bet)}};
        result["bonusSequence"] = sequence;
    }
    return result.dump();
}

std::string AfricaMachine::NeverPlayedResultJson() const {
    const int bet = Model().bets.front();
    AfricaOutcome outcome;
    StartOutcome(MODE_STANDARD, bet, outcome);
    // Quiet stops match the fresh state below: a view with a trigger would promise features that
    // nextModes does not list. PayLines still runs, to fill the wins that Render reads.
    _standard.Stop(_forced.Quiet(), outcome.view);
    PayLines(outcome);
    AfricaState after;
    after.bet = bet;
    return Render(outcome, after, bet);
}

}  // namespace slotserver::math
