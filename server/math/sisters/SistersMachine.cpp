/*
 * Plays a machine with two seasons: a spin gets its stops, Evaluate shows them and pays the lines,
 * and SpinWheel turns enough scatters into free spins. PayView is the shared core: real spins, the
 * scan for forced stops and the base-game enumeration go through it, so a change to the pay rule
 * reaches all three. The season is kept in the state and decides which sister counts. A standard
 * spin is paid in the season it began in, and a turn drawn at its end shows from the next spin on.
 */
#include "server/math/sisters/SistersMachine.h"

#include "server/math/ModelFeatures.h"
#include "server/math/ResultJson.h"

#include <nlohmann/json.hpp>

namespace slotserver::math {
namespace {

using nlohmann::json;

constexpr int REELS = 5;
constexpr int ROWS = 4;
constexpr int SUMMER_SISTER = 1;
constexpr int WINTER_SISTER = 2;

int SisterCard(bool summer) { return summer ? SUMMER_SISTER : WINTER_SISTER; }

// SeasonChange is left out because no stops bring it about: PlayStandard turns the season apart
// from the view.
std::vector<Feature> ForcedFeatures() { return {Feature::FreeSpins, Feature::BigWin, Feature::SisterReveal}; }

}  // namespace

SistersMachine::SistersMachine(MachineModel model) : SistersMachine(std::move(model), ReadParameters(model)) {}

// The same standard strips are scanned once per season, because the same stops can reveal a sister
// in one season and nothing in the other.
SistersMachine::SistersMachine(MachineModel&& model, const Parameters& parameters)
    : StatefulMachine(std::move(model)),
      _parameters(parameters),
      _evaluator(Model()),
      _standard(Model(), MODE_STANDARD),
      _freeSpins(Model(), MODE_FREESPINS),
      _wheel(parameters.wheelWeights),
      _forcedSummer(
          _standard, [this](const View& view) { return Classify(true, view); }, Model().fileName, ForcedFeatures()),
      _forcedWinter(
          _standard, [this](const View& view) { return Classify(false, view); }, Model().fileName, ForcedFeatures()) {}

SistersMachine::Parameters SistersMachine::ReadParameters(const MachineModel& model) {
    const ModelFeatures features(model);
    features.RequireRows(std::vector<int>(REELS, ROWS), "five reels of four rows");
    features.RequireMode(MODE_FREESPINS);
    Parameters parameters;
    parameters.sisterReels = features.IntList("sisterReels", 0, REELS - 1, 1, REELS);
    parameters.seasonChangeOneIn = features.Int("seasonChangeOneIn", 1, 1000000);
    parameters.freeSpinIcons = features.Int("freeSpinIcons", 1, REELS * ROWS);
    const std::vector<int>& sectors = features.PayRow(SCATTER_ICON);
    // One weight for each entry of the scatter pay row, since SpinWheel reads that row at the
    // index drawn from these weights.
    parameters.wheelWeights = features.IntList("wheelWeights", 0, 1000000, sectors.size(), sectors.size());
    // PayView indexes this list with the length of the longest line win, 0 to 5, hence six entries
    // for five reels.
    parameters.lamps = features.IntList("lamps", 0, 5, REELS + 1, REELS + 1);
    parameters.bigWinFactor = features.Int("bigWinFactor", 1, 100000);
    // A sector of weight 0 cannot be drawn, so it may hold no free spins. The check lets Classify
    // take enough scatters as a sure award without drawing the wheel.
    for (size_t i = 0; i < sectors.size(); ++i) {
        if (sectors[i] <= 0 && parameters.wheelWeights[i] > 0) {
            features.Fail("pays.55[" + std::to_string(i) + "]", "a wheel sector that can stop must give free spins");
        }
    }
    // WeightedChoice needs a sum above 0, and this runs before the constructor builds the wheel.
    // The sum is 64 bits wide so that many large weights do not overflow it.
    int64_t totalWeight = 0;
    for (const int weight : parameters.wheelWeights) {
        totalWeight += weight;
    }
    if (totalWeight == 0) {
        features.Fail("features.wheelWeights", "no sector can be reached");
    }
    return parameters;
}

void SistersMachine::Play(SistersState& state, int requestedBet, std::optional<Feature> forced, Random& random,
                          SistersOutcome& outcome) const {
    if (state.IsStandard()) {
        PlayStandard(state, requestedBet, forced, random, outcome);
    } else {
        PlayFreeSpin(state, random, outcome);
    }
}

void SistersMachine::PlayStandard(SistersState& state, int bet, std::optional<Feature> forced, Random& random,
                                  SistersOutcome& outcome) const {
    // Copied because the state is reset below, while the season is still needed to work out the
    // next one.
    const bool summer = state.summer;
    Evaluate(MODE_STANDARD, StandardStops(summer, forced, random), summer, bet, outcome);
    state = SistersState{};
    state.bet = bet;
    // Comes after Evaluate, which fills the scatter count that SpinWheel tests, and after the
    // reset, which would wipe the free spins.
    state.freeSpinsLeft = outcome.freeSpinsAwarded = SpinWheel(random, outcome);
    // A forced spin shows its feature alone: the season turns only when that is the one asked for.
    const bool turns = forced ? forced == Feature::SeasonChange
                              : random.Below(static_cast<uint32_t>(_parameters.seasonChangeOneIn)) == 0;
    // Free spins won by this very spin are played in the new season, because PlayFreeSpin reads
    // state.summer.
    state.summer = turns ? !summer : summer;
}

// A forced season change turns on stops without a win or a sister, so that
// the turn is all the spin shows.
ForcedStops::Offsets SistersMachine::StandardStops(bool summer, std::optional<Feature> forced, Random& random) const {
    if (forced == Feature::SeasonChange) {
        return Forced(summer).Quiet();
    }
    // Has guards Pick: a feature without stops in this season falls through to the ordinary draw
    // below.
    if (forced && Forced(summer).Has(*forced)) {
        return Forced(summer).Pick(*forced, random);
    }
    return _standard.Draw(random);
}

void SistersMachine::PlayFreeSpin(SistersState& state, Random& random, SistersOutcome& outcome) const {
    Evaluate(MODE_FREESPINS, _freeSpins.Draw(random), state.summer, state.bet, outcome);
    outcome.freeSpinsAwarded = SpinWheel(random, outcome);
    // Takes off the spin just played and adds its award: 3 left and 8 awarded leave 10. This must
    // precede Collect, whose second argument tells it whether the free spins are over.
    state.freeSpinsLeft += outcome.freeSpinsAwarded - 1;
    state.Collect(outcome, state.IsStandard());
}

// The stops come from the caller, so drawn, forced and quiet stops all take the same path to the
// win. Start goes first, as PayView reads the bet it is given.
void SistersMachine::Evaluate(std::string_view mode, const ForcedStops::Offsets& offsets, bool summer, int bet,
                              SistersOutcome& outcome) const {
    outcome.Start(mode, bet);
    (mode == MODE_STANDARD ? _standard : _freeSpins).Stop(offsets, outcome.view);
    PayView(summer, outcome);
}

void SistersMachine::PayView(bool summer, SistersOutcome& outcome) const {
    outcome.summer = summer;
    outcome.sisterReelCount = 0;
    const int card = SisterCard(summer);
    // One sister in any row is enough for the reel to count, and several on one reel still add it
    // once.
    for (const int reel : _parameters.sisterReels) {
        if (outcome.view.Shows(reel, card)) {
            outcome.sisterReels[outcome.sisterReelCount++] = reel;
        }
    }
    outcome.sisterIndex = outcome.sisterReelCount == 0 ? -1 : (summer ? 0 : 1);
    outcome.special = outcome.sisterReelCount > 0;
    if (!outcome.special) {
        _evaluator.Evaluate(outcome.view, outcome.wins);
    } else {
        // The wilds go into a copy. Fill also lowers the scatter count when it covers a scatter,
        // so filling outcome.view itself could cost the player the wheel and would change the
        // icons Render sends.
        View paid = outcome.view;
        for (int i = 0; i < outcome.sisterReelCount; ++i) {
            paid.Fill(outcome.sisterReels[static_cast<size_t>(i)], ROWS, WILD_ICON);
        }
        _evaluator.Evaluate(paid, outcome.wins);
    }
    outcome.win = outcome.wins.totalCoef * (outcome.bet / _evaluator.LineCount());
    // The longest single win picks the lamps, not the number of wins: wins of 3 and 5 icons read
    // lamps[5], and a spin without a win reads lamps[0].
    int longest = 0;
    for (int i = 0; i < outcome.wins.size; ++i) {
        longest = std::max(longest, static_cast<int>(outcome.wins.items[i].count));
    }
    outcome.lights = _parameters.lamps[static_cast<size_t>(longest)];
}

int SistersMachine::SpinWheel(Random& random, SistersOutcome& outcome) const {
    // Stays -1 when the wheel does not turn, as 0 is a real sector.
    outcome.wheelSector = -1;
    if (outcome.view.scatters < _parameters.freeSpinIcons) {
        return 0;
    }
    outcome.wheelSector = _wheel.Pick(random);
    // The sector is recorded counting from one: sector 2 is entered as 3 and awards entry 2 of the
    // pay row. Scatters beyond the needed number do not change the award.
    outcome.AddExtraHit(SCATTER_ICON, outcome.wheelSector + 1);
    return Model().pays.at(SCATTER_ICON)[static_cast<size_t>(outcome.wheelSector)];
}

unsigned SistersMachine::Classify(bool summer, const View& view) const {
    SistersOutcome outcome;
    // A bet equal to the line count makes the line bet 1, so the outcome's win equals the total
    // coefficient.
    outcome.Start(MODE_STANDARD, _evaluator.LineCount());
    outcome.view = view;
    PayView(summer, outcome);
    const unsigned reveal = outcome.sisterIndex >= 0 ? ForcedStops::Bit(Feature::SisterReveal) : 0u;
    const unsigned scatter = view.scatters >= _parameters.freeSpinIcons ? ForcedStops::Bit(Feature::FreeSpins) : 0u;
    // The sisters pay within the spin itself, so a big win may come from them.
    const unsigned lines = ForcedStops::LineKind(outcome.wins, _parameters.bigWinFactor, _evaluator.LineCount());
    const unsigned features = reveal | scatter;
    // A spin that shows a sister or enough scatters is not quiet even when no line pays, so its
    // QUIET bit is dropped; the other line kinds stay.
    return features != 0 ? (lines & ~ForcedStops::QUIET) | features : lines;
}

std::string SistersMachine::Render(const SistersOutcome& outcome, const SistersState& after, int requestedBet) const {
    json result = ResultJson::Common(outcome, Model().rows, requestedBet);
    json next = ResultJson::NextModes(false, after.freeSpinsLeft);
    // This is the season of the next spin, while the summer member of the result below is that of
    // the spin just shown; they differ when the season turns.
    next["summer"] = after.summer;
    result["nextModes"] = std::move(next);
    json reels = json::array();
    // Only the first sisterReelCount entries belong to this spin. The view is sent without the
    // wilds, so this list tells which reels were paid as wild.
    for (int i = 0; i < outcome.sisterReelCount; ++i) {
        reels.push_back(outcome.sisterReels[static_cast<size_t>(i)]);
    }
    result["summer"] = outcome.summer;
    result["sisterIndex"] = outcome.sisterIndex;
    result["sisterIndices"] = std::move(reels);
    // Holds the index of the wheel sector, not the number of free spins, and -1 when the wheel did
    // not turn.
    result["sisterBonusFs"] = outcome.wheelSector;
    result["sisterLights"] = outcome.lights;
    return result.dump();
}

std::string SistersMachine::NeverPlayedResultJson() const {
    const int bet = Model().bets.front();
    SistersOutcome outcome;
    // The quiet stops must come from the scan of the season shown, since stops that are quiet in
    // winter may reveal the summer sister.
    Evaluate(MODE_STANDARD, _forcedSummer.Quiet(), true, bet, outcome);
    SistersState after;
    after.bet = bet;
    return Render(outcome, after, bet);
}

BaseGameFigures SistersMachine::EnumerateBase(int threads) const {
    // The season turns both ways with the same chance, so summer and winter
    // are equally likely in the long run.
    return BaseGameEnumerator::Enumerate(Model(), threads, 2, [this](View& view, int variant) {
        // Each call builds its own outcome, so calls on several threads share no result. Only the
        // line coefficient is returned, with the sisters' wilds counted in it; the wheel is not
        // drawn here.
        SistersOutcome outcome;
        outcome.Start(MODE_STANDARD, _evaluator.LineCount());
        outcome.view = view;
        PayView(variant == 0, outcome);
        return outcome.wins.totalCoef;
    });
}

}  // namespace slotserver::math
