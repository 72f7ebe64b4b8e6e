#include "server/math/africa/AfricaMachine.h"

#include "server/math/ModelError.h"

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

int ReadParameter(const json& features, const char* name, int min, int max, const std::string& fileName) {
    const auto found = features.find(name);
    if (found == features.end() || !found->is_number_integer()) {
        throw ModelError(fileName + ": features." + name + ": missing or not a whole number");
    }
    const auto value = found->get<int64_t>();
    if (value < min || value > max) {
        throw ModelError(fileName + ": features." + name + ": " + std::to_string(value) + " outside " +
                         std::to_string(min) + ".." + std::to_string(max));
    }
    return static_cast<int>(value);
}

void RequireMode(const MachineModel& model, std::string_view mode) {
    if (!model.reels.contains(std::string(mode))) {
        throw ModelError(model.fileName + ": reels." + std::string(mode) + ": missing");
    }
}

// Free spins by the number of free-spin icons in view.
std::array<int, MAX_REELS * MAX_ROWS + 1> AwardsByCount(const MachineModel& model) {
    std::array<int, MAX_REELS * MAX_ROWS + 1> awards{};
    const auto& row = model.pays.at(SCATTER_ICON);
    for (size_t i = 0; i < row.size(); ++i) {
        awards[i + 1] = row[i];
    }
    return awards;
}

json ViewJson(const View& view) {
    json reels = json::array();
    for (int reel = 0; reel < REELS; ++reel) {
        json rows = json::array();
        for (int row = 0; row < ROWS; ++row) {
            rows.push_back(view.At(reel, row));
        }
        reels.push_back(std::move(rows));
    }
    return reels;
}

json RespinHolder(const AfricaState& state) {
    // The client places the lion cards from these: entry 1 set while they
    // stand on the outer reels, entry 0 once they stand next to the centre.
    json holder{nullptr, nullptr};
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
        costs.push_back(value <= 10 ? static_cast<int64_t>(value) * bet : 0);
    }
    return costs;
}

}  // namespace

AfricaMachine::AfricaMachine(MachineModel model) : AfricaMachine(std::move(model), ReadParameters(model)) {}

AfricaMachine::AfricaMachine(MachineModel model, const Parameters& parameters)
    : Machine(std::move(model)),
      _parameters(parameters),
      _evaluator(Model()),
      _standard(Model(), MODE_STANDARD),
      _freeSpins(Model(), MODE_FREESPINS),
      _respins(Model(), MODE_RESPINS),
      _bonusGame(Model().Strips(MODE_BONUS)[0], parameters.startTaps,
                 *std::max_element(Model().bets.begin(), Model().bets.end()), Model().fileName, "reels.BONUS[0]"),
      _freeSpinsAwards(AwardsByCount(Model())),
      _forced(
          _standard, [this](const View& view) { return Classify(view); }, Model().fileName) {}

AfricaMachine::Parameters AfricaMachine::ReadParameters(const MachineModel& model) {
    if (model.rows != std::vector<int>(REELS, ROWS)) {
        throw ModelError(model.fileName + ": rows: the machine plays five reels of three rows");
    }
    RequireMode(model, MODE_FREESPINS);
    RequireMode(model, MODE_RESPINS);
    RequireMode(model, MODE_BONUS);
    const json features = json::parse(model.featuresJson);
    Parameters parameters;
    parameters.lion = ReadParameter(features, "lion", 1, MAX_ICON_ID, model.fileName);
    parameters.lioness = ReadParameter(features, "lioness", 1, MAX_ICON_ID, model.fileName);
    parameters.bonusIcons = ReadParameter(features, "bonusIcons", 1, REELS * ROWS, model.fileName);
    parameters.startTaps = ReadParameter(features, "startTaps", 1, BONUS_CARDS, model.fileName);
    parameters.bigWinFactor = ReadParameter(features, "bigWinFactor", 1, 100000, model.fileName);
    if (parameters.lion == parameters.lioness) {
        throw ModelError(model.fileName + ": features.lioness: the same icon as the lion");
    }
    const auto scatter = model.pays.find(SCATTER_ICON);
    if (scatter == model.pays.end()) {
        throw ModelError(model.fileName + ": pays.55: missing (free spins per count of free-spin icons)");
    }
    return parameters;
}

void AfricaMachine::StartOutcome(std::string_view mode, int bet, AfricaOutcome& outcome) {
    outcome.mode = mode;
    outcome.bet = bet;
    outcome.wins.Clear();
    outcome.win = 0;
    outcome.savedWin = 0;
    outcome.freeSpinsAwarded = 0;
    outcome.respinTriggered = false;
    outcome.bonusTriggered = false;
    outcome.bonusRound = false;
}

void AfricaMachine::Play(AfricaState& state, int requestedBet, std::optional<Feature> forced, Random& random,
                         AfricaOutcome& outcome) const {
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
    state = AfricaState{};
    state.bet = bet;
    state.lastView = outcome.view;
    state.freeSpinsLeft = outcome.freeSpinsAwarded = FreeSpinsFor(outcome.view);
    state.respinsLeft = RespinsFor(outcome.view, state.lionOnLeft);
    outcome.respinTriggered = state.respinsLeft > 0;
    state.bonusPending = outcome.bonusTriggered = outcome.view.bonusIcons >= _parameters.bonusIcons;
}

void AfricaMachine::PlayFreeSpin(AfricaState& state, Random& random, AfricaOutcome& outcome) const {
    StartOutcome(MODE_FREESPINS, state.bet, outcome);
    _freeSpins.Spin(random, outcome.view);
    PayLines(outcome);
    outcome.freeSpinsAwarded = FreeSpinsFor(outcome.view);
    state.freeSpinsLeft += outcome.freeSpinsAwarded - 1;
    state.lastView = outcome.view;
    FinishFeatureSpin(state, outcome);
}

void AfricaMachine::PlayRespin(AfricaState& state, Random& random, AfricaOutcome& outcome) const {
    StartOutcome(MODE_RESPINS, state.bet, outcome);
    _respins.Spin(random, outcome.view);
    --state.respinsLeft;
    if (state.respinsLeft == 0) {
        // The lion and the lioness meet on the centre reel and leave a wild.
        outcome.view.Set(CENTRE_REEL, CENTRE_ROW, WILD_ICON);
    }
    PayLines(outcome);
    state.lastView = outcome.view;
    FinishFeatureSpin(state, outcome);
}

void AfricaMachine::PlayBonus(AfricaState& state, Random& random, AfricaOutcome& outcome) const {
    StartOutcome(MODE_BONUS, state.bet, outcome);
    outcome.view = state.lastView;
    outcome.bonusRound = true;
    _bonusGame.Play(random, state.bet, outcome.bonus);
    outcome.win = outcome.bonus.win;
    state.bonusPending = false;
    FinishFeatureSpin(state, outcome);
}

void AfricaMachine::FinishFeatureSpin(AfricaState& state, AfricaOutcome& outcome) {
    state.savedWin += outcome.win;
    outcome.savedWin = state.savedWin;
    if (state.IsStandard()) {
        state.savedWin = 0;
    }
}

void AfricaMachine::PayLines(AfricaOutcome& outcome) const {
    _evaluator.Evaluate(outcome.view, outcome.wins);
    outcome.win = outcome.wins.totalCoef * (outcome.bet / _evaluator.LineCount());
}

int AfricaMachine::FreeSpinsFor(const View& view) const { return _freeSpinsAwards[view.scatters]; }

int AfricaMachine::RespinsFor(const View& view, bool& lionOnLeft) const {
    unsigned lions = 0;
    unsigned lionesses = 0;
    for (int reel = 0; reel < REELS; ++reel) {
        for (int row = 0; row < ROWS; ++row) {
            lions |= static_cast<unsigned>(view.At(reel, row) == _parameters.lion) << reel;
            lionesses |= static_cast<unsigned>(view.At(reel, row) == _parameters.lioness) << reel;
        }
    }
    // Outer pair first: from there the walk to the centre takes two respins.
    for (const int outer : {0, 1}) {
        const unsigned leftReel = 1u << outer;
        const unsigned rightReel = 1u << (REELS - 1 - outer);
        for (const bool left : {true, false}) {
            if ((lions & (left ? leftReel : rightReel)) != 0 && (lionesses & (left ? rightReel : leftReel)) != 0) {
                lionOnLeft = left;
                return 2 - outer;
            }
        }
    }
    return 0;
}

unsigned AfricaMachine::Classify(const View& view) const {
    unsigned kinds = 0;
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
    if (kinds != 0) {
        return kinds;
    }
    LineWins wins;
    _evaluator.Evaluate(view, wins);
    if (wins.totalCoef == 0) {
        return ForcedStops::QUIET;
    }
    const bool big = wins.totalCoef >= static_cast<int64_t>(_parameters.bigWinFactor) * _evaluator.LineCount();
    return big ? ForcedStops::Bit(Feature::BigWin) : 0u;
}

SpinOutput AfricaMachine::Spin(const SpinInput& input, Random& random) const {
    AfricaState state = AfricaState::Parse(input.state);
    const bool standard = state.IsStandard();
    AfricaOutcome outcome;
    Play(state, input.bet, standard ? input.forced : std::nullopt, random, outcome);
    SpinOutput output;
    output.currMode = std::string(outcome.mode);
    output.chargesBet = standard;
    output.win = outcome.win;
    output.resultJson = Render(outcome, state, input.bet);
    output.state = state.Serialize();
    output.nextMode = std::string(state.NextMode());
    return output;
}

std::string AfricaMachine::Render(const AfricaOutcome& outcome, const AfricaState& after, int requestedBet) const {
    json combinations = json::array();
    for (int i = 0; i < outcome.wins.size; ++i) {
        const LineWin& win = outcome.wins.items[i];
        combinations.push_back(
            {{"line", win.line}, {"icon", win.icon}, {"coef", win.coef}, {"cnt", win.count}, {"left", win.left}});
    }
    json offsets = json::array();
    for (int reel = 0; reel < REELS; ++reel) {
        offsets.push_back(outcome.view.offsets[reel]);
    }
    json result{
        {"bet", requestedBet},
        {"appliedBet", outcome.bet},
        {"win", outcome.win},
        {"savedWin", outcome.savedWin},
        {"view", {{"view", ViewJson(outcome.view)}}},
        {"offsets", offsets},
        {"currMode", outcome.mode},
        {"type", OUTCOME_TYPE},
        {"icons", {{"list", combinations}, {"totalCoef", outcome.wins.totalCoef}}},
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
    _standard.Stop(_forced.Quiet(), outcome.view);
    PayLines(outcome);
    AfricaState after;
    after.bet = bet;
    return Render(outcome, after, bet);
}

Machine::NextSpin AfricaMachine::StateNextSpin(const std::string& state, int requestedBet) const {
    const AfricaState parsed = AfricaState::Parse(state);
    return parsed.IsStandard() ? NextSpin{true, requestedBet} : NextSpin{false, parsed.bet};
}

void AfricaMachine::Simulate(uint64_t rounds, int bet, Random& random, SimulationStats& stats) const {
    AfricaOutcome outcome;
    AfricaState state;
    const auto countWins = [&stats](const AfricaOutcome& played) {
        for (int i = 0; i < played.wins.size; ++i) {
            ++stats.payHits[played.wins.items[i].icon][played.wins.items[i].count];
        }
    };
    for (uint64_t round = 0; round < rounds; ++round) {
        Play(state, bet, std::nullopt, random, outcome);
        ++stats.rounds;
        stats.totalBet += static_cast<uint64_t>(bet);
        ++stats.spins[static_cast<int>(WinSource::Base)];
        stats.win[static_cast<int>(WinSource::Base)] += static_cast<uint64_t>(outcome.win);
        countWins(outcome);
        stats.hits += outcome.win > 0 ? 1 : 0;
        stats.bigWins += outcome.win >= static_cast<int64_t>(_parameters.bigWinFactor) * bet ? 1 : 0;
        if (outcome.freeSpinsAwarded > 0) {
            ++stats.freeSpinsTriggers;
            ++stats.payHits[SCATTER_ICON][outcome.view.scatters];
        }
        stats.respinTriggers += outcome.respinTriggered ? 1 : 0;
        stats.bonusTriggers += outcome.bonusTriggered ? 1 : 0;
        int64_t roundWin = outcome.win;
        while (!state.IsStandard()) {
            Play(state, bet, std::nullopt, random, outcome);
            const WinSource source = outcome.mode == MODE_FREESPINS ? WinSource::FreeSpins
                : outcome.mode == MODE_RESPINS                      ? WinSource::Respins
                                                                    : WinSource::Bonus;
            ++stats.spins[static_cast<int>(source)];
            stats.win[static_cast<int>(source)] += static_cast<uint64_t>(outcome.win);
            countWins(outcome);
            if (outcome.mode == MODE_FREESPINS && outcome.freeSpinsAwarded > 0) {
                ++stats.freeSpinsRetriggers;
                ++stats.payHits[SCATTER_ICON][outcome.view.scatters];
            }
            roundWin += outcome.win;
        }
        const double inBets = static_cast<double>(roundWin) / bet;
        stats.roundsWithWin += roundWin > 0 ? 1 : 0;
        stats.sumRoundWin += inBets;
        stats.sumRoundWinSquared += inBets * inBets;
        stats.maxRoundWin = std::max(stats.maxRoundWin, inBets);
    }
}

}  // namespace slotserver::math
