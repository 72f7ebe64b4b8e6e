/*
 * Plays spins of the Vikings machine and turns their results into JSON. Play looks at the pending
 * features in the state and hands the spin to one of four mode functions. The three that spin
 * reels go through Evaluate, which builds the view and pays it, while the bonus round draws a
 * board instead. Each of them then updates the state, so the next call continues where this one
 * stopped. Render needs both halves: the outcome tells what this spin showed, the state after it
 * what comes next.
 */
#include "server/math/vikings/VikingsMachine.h"

#include "server/math/ModelFeatures.h"
#include "server/math/ResultJson.h"

#include <algorithm>
#include <bit>

namespace slotserver::math {
namespace {

using nlohmann::json;

// REELS must equal the length of FIELD, because StickyCells indexes FIELD by reel.
constexpr int REELS = 5;
const std::vector<int> FIELD{3, 4, 4, 4, 3};
// Positions count from 0, so nine of them end at 8, the one that makes the bonus game pending.
constexpr int SHIP_BONUS = SHIP_POSITIONS - 1;

}  // namespace

VikingsMachine::VikingsMachine(MachineModel model) : VikingsMachine(std::move(model), ReadParameters(model)) {}

// The base takes the model first, so everything after it reads Model() and not the moved-from
// argument. _forced comes last because its classifier uses _parameters, _evaluator and
// _freeSpinAwards. That lambda holds this, so the machine must stay at its address for as long as
// _forced may call it. Feature::Bonus has no stops of its own: PlayStandard maps it to ShipTurn.
VikingsMachine::VikingsMachine(MachineModel&& model, const Parameters& parameters)
    : StatefulMachine(std::move(model)),
      _parameters(parameters),
      _evaluator(Model()),
      _standard(Model(), MODE_STANDARD),
      _freeSpins(Model(), MODE_FREESPINS),
      _respins(Model(), MODE_RESPINS),
      _boardGame(ReadBoardGame(Model())),
      _freeSpinAwards(Model().pays.at(SCATTER_ICON), parameters.freeSpinIcons),
      _forced(_standard, [this](const View& view) { return Classify(view); }, Model().fileName,
              {Feature::FreeSpins, Feature::Respin, Feature::BigWin, Feature::ShipTurn}) {}

// Runs before any member exists, hence static and working on the model alone. The upper limit of
// 18 for the icon counts is the number of cells in the field, 3 + 4 + 4 + 4 + 3.
VikingsMachine::Parameters VikingsMachine::ReadParameters(const MachineModel& model) {
    const ModelFeatures features(model);
    features.RequireRows(FIELD, "reels of 3, 4, 4, 4 and 3 rows");
    features.RequireMode(MODE_FREESPINS);
    features.RequireMode(MODE_RESPINS);
    // Called for its check only; the constructor later reads the same row with pays.at.
    features.PayRow(SCATTER_ICON);
    if (model.field != FIELD) {
        features.Fail("field", "must give the rows of each reel, 3, 4, 4, 4, 3");
    }
    Parameters parameters;
    parameters.freeSpinIcons = features.Int("freeSpinIcons", 1, 18);
    parameters.stickyIcon = features.Int("stickyIcon", 1, 9);
    parameters.respinIcons = features.Int("respinIcons", 1, 18);
    parameters.bigWinFactor = features.Int("bigWinFactor", 1, 100000);
    return parameters;
}

// The limits are the sizes of the fixed arrays in BoardRound, so a larger board or more taps needs
// those constants raised too.
VikingsBoardGame VikingsMachine::ReadBoardGame(const MachineModel& model) {
    const ModelFeatures features(model);
    return VikingsBoardGame(features.IntList("boardRows", 1, MAX_BOARD_CELLS, 1, MAX_BOARD_ROWS),
                            features.PayRow(BONUS_ICON), features.Int("boardNumbers", 1, 32),
                            features.Int("bonusTaps", 1, MAX_SHIELDS), model.fileName);
}

// Only the standard spin uses requestedBet and forced. The features play at state.bet, the bet of
// the standard spin that started them, whatever is requested now.
void VikingsMachine::Play(VikingsState& state, int requestedBet, std::optional<Feature> forced, Random& random,
                          VikingsOutcome& outcome) const {
    const std::string_view mode = state.NextMode();
    if (mode == MODE_BONUS) {
        PlayBonus(state, random, outcome);
    } else if (mode == MODE_RESPINS) {
        PlayRespin(state, random, outcome);
    } else if (mode == MODE_FREESPINS) {
        PlayFreeSpin(state, random, outcome);
    } else {
        PlayStandard(state, requestedBet, forced, random, outcome);
    }
}

uint64_t VikingsMachine::StickyCells(const View& view) const {
    uint64_t cells = 0;
    for (int reel = 0; reel < REELS; ++reel) {
        // Stops at the reel's own height, so the unused cells below the reels of 3 rows are not
        // read.
        for (int row = 0; row < FIELD[static_cast<size_t>(reel)]; ++row) {
            if (view.At(reel, row) == _parameters.stickyIcon) {
                cells |= 1ULL << View::Cell(reel, row);
            }
        }
    }
    return cells;
}

// Pays a spin without touching any state, so NeverPlayedResultJson can use it as well as the mode
// functions.
void VikingsMachine::Evaluate(std::string_view mode, const ForcedStops::Offsets& offsets, uint64_t sticky, int bet,
                              VikingsOutcome& outcome) const {
    outcome.Start(mode, bet);
    // Start belongs to the base outcome and does not know this field. In a reused outcome a true
    // left by a bonus game would make Render write a board for a reel spin.
    outcome.bonusRound = false;
    const ReelSet& reels = mode == MODE_RESPINS ? _respins : mode == MODE_FREESPINS ? _freeSpins : _standard;
    reels.Stop(offsets, outcome.view);
    // Puts the held icons over the stopped reels before the lines are paid, so they count in the
    // wins. Each step takes the lowest set bit and clears it: 0b1010 gives cell 1, then cell 3.
    // The division below must stay the inverse of View::Cell, which made the bits.
    for (uint64_t cells = sticky; cells != 0; cells &= cells - 1) {
        const int cell = std::countr_zero(cells);
        outcome.view.Set(cell / MAX_ROWS, cell % MAX_ROWS, _parameters.stickyIcon);
    }
    _evaluator.Evaluate(outcome.view, outcome.wins);
    // Coefficients are per line, so they multiply the line bet: with 25 lines, a bet of 50 and
    // coefficients adding up to 12 pay 12 * 2 = 24.
    outcome.win = outcome.wins.totalCoef * (bet / _evaluator.LineCount());
    outcome.freeSpinsAwarded = mode == MODE_RESPINS ? 0 : FreeSpinsFor(outcome.view);
    if (outcome.freeSpinsAwarded > 0) {
        outcome.AddExtraHit(SCATTER_ICON, outcome.view.scatters);
    }
}

void VikingsMachine::StartRespins(VikingsState& state, const VikingsOutcome& outcome) const {
    const uint64_t sticky = StickyCells(outcome.view);
    state.respins = std::popcount(sticky) >= _parameters.respinIcons;
    state.sticky = state.respins ? sticky : 0;
}

void VikingsMachine::PlayStandard(VikingsState& state, int bet, std::optional<Feature> forced, Random& random,
                                  VikingsOutcome& outcome) const {
    // A forced bonus game is a ship turn onto the last position.
    const std::optional<Feature> stops = forced == Feature::Bonus ? std::optional(Feature::ShipTurn) : forced;
    // A feature without stops in _forced falls back to an ordinary draw, and the ship then moves
    // as usual.
    const bool stopsForced = stops && _forced.Has(*stops);
    Evaluate(MODE_STANDARD, stopsForced ? _forced.Pick(*stops, random) : _standard.Draw(random), 0, bet, outcome);
    // Read before the state is reset below, which would lose the ship. A forced bonus starts from
    // 7, and since its stops show a 77 the ship reaches 8 in this same spin.
    const int ship = stopsForced && forced == Feature::Bonus ? SHIP_BONUS - 1 : state.ship;
    state = VikingsState{};
    state.bet = bet;
    state.lastView = outcome.view;
    // The outcome keeps the position before the move, the state the one after it.
    outcome.ship = ship;
    outcome.special = outcome.view.bonusIcons > 0;
    state.ship = outcome.special ? ship + 1 : ship;
    state.bonusPending = outcome.bonusTriggered = state.ship == SHIP_BONUS;
    state.freeSpinsLeft = outcome.freeSpinsAwarded;
    StartRespins(state, outcome);
    outcome.respinTriggered = state.respins;
}

void VikingsMachine::PlayFreeSpin(VikingsState& state, Random& random, VikingsOutcome& outcome) const {
    Evaluate(MODE_FREESPINS, _freeSpins.Draw(random), 0, state.bet, outcome);
    outcome.ship = state.ship;
    // Takes off the spin just played and adds what it won: 5 left and 10 awarded leave 14.
    state.freeSpinsLeft += outcome.freeSpinsAwarded - 1;
    state.lastView = outcome.view;
    StartRespins(state, outcome);
    // IsStandard reads the free spins and respins set above, so it must be asked after them; it is
    // true once no feature is pending.
    state.Collect(outcome, state.IsStandard());
}

void VikingsMachine::PlayRespin(VikingsState& state, Random& random, VikingsOutcome& outcome) const {
    Evaluate(MODE_RESPINS, _respins.Draw(random), state.sticky, state.bet, outcome);
    outcome.ship = state.ship;
    const uint64_t sticky = StickyCells(outcome.view);
    // The old cells were laid over the view, so the new set contains them all and differs only
    // when an icon was added. An unchanged set ends the respins. Free spins still left are
    // untouched and play afterwards.
    state.respins = sticky != state.sticky;
    state.sticky = state.respins ? sticky : 0;
    state.lastView = outcome.view;
    state.Collect(outcome, state.IsStandard());
}

void VikingsMachine::PlayBonus(VikingsState& state, Random& random, VikingsOutcome& outcome) const {
    outcome.Start(MODE_BONUS, state.bet);
    outcome.view = state.lastView;
    outcome.ship = state.ship;
    outcome.bonusRound = true;
    _boardGame.Play(random, state.bet, outcome.board);
    outcome.win = outcome.board.win;
    for (int i = 0; i < outcome.board.winningCount; ++i) {
        // Winning rows count from 0 and pay entries from 1, so row 0 is recorded as hit 1 of the
        // bonus icon.
        outcome.AddExtraHit(BONUS_ICON, outcome.board.winning[static_cast<size_t>(i)] + 1);
    }
    // Clears only the bonus game; respins and free spins won by the same standard spin stay in the
    // state and follow it.
    state.bonusPending = false;
    state.ship = 0;
    state.Collect(outcome, state.IsStandard());
}

int VikingsMachine::FreeSpinsFor(const View& view) const { return _freeSpinAwards.For(view.scatters); }

// Gives a set of bits, one for each feature the view would start and those of its line wins,
// judged with the same tests that the spins use.
unsigned VikingsMachine::Classify(const View& view) const {
    unsigned kinds = 0;
    if (FreeSpinsFor(view) > 0) {
        kinds |= ForcedStops::Bit(Feature::FreeSpins);
    }
    if (std::popcount(StickyCells(view)) >= _parameters.respinIcons) {
        kinds |= ForcedStops::Bit(Feature::Respin);
    }
    if (view.bonusIcons > 0) {
        kinds |= ForcedStops::Bit(Feature::ShipTurn);
    }
    LineWins wins;
    _evaluator.Evaluate(view, wins);
    const unsigned lines = ForcedStops::LineKind(wins, _parameters.bigWinFactor, _evaluator.LineCount());
    // A feature's spin that also wins big shows two things, and is kept for neither.
    return kinds != 0 ? kinds | (lines & ~ForcedStops::QUIET) : lines;
}

std::string VikingsMachine::Render(const VikingsOutcome& outcome, const VikingsState& after, int requestedBet) const {
    json result = ResultJson::Common(outcome, Model().rows, requestedBet);
    json next = ResultJson::NextModes(after.bonusPending, after.freeSpinsLeft);
    // Zero marks a cell that holds nothing; only the held cells get the icon, and none when no
    // respin follows.
    View stickyView;
    stickyView.cells.fill(0);
    for (uint64_t cells = after.respins ? after.sticky : 0; cells != 0; cells &= cells - 1) {
        const int cell = std::countr_zero(cells);
        stickyView.cells[static_cast<size_t>(cell)] = static_cast<uint8_t>(_parameters.stickyIcon);
    }
    next["rsMode"] = after.respins;
    next["rsCnt"] = after.respins ? 1 : 0;
    next["rsHolder"] = after.respins ? json{true, nullptr} : json{nullptr, nullptr};
    // True only on the respin that ends the series, not on other spins without respins.
    next["rsFinished"] = outcome.mode == MODE_RESPINS && !after.respins;
    next["stickyView"] = {{"view", ResultJson::ViewCells(stickyView, FIELD)}};
    next["shipPos"] = after.ship;
    result["nextModes"] = std::move(next);
    result["shipPos"] = outcome.ship;
    if (outcome.bonusRound) {
        const BoardRound& round = outcome.board;
        json rows = json::array();
        // The arrays of a round have a fixed size, so the counts beside them decide how much is
        // written; the entries beyond are no part of this round.
        for (int row = 0; row < round.rows; ++row) {
            const auto& cells = round.board[static_cast<size_t>(row)];
            rows.push_back(
                {{"array", std::vector<int>(cells.begin(), cells.begin() + round.cells[static_cast<size_t>(row)])}});
        }
        result["bonusField"] = {{"list", rows}};
        result["bonusSequence"] = std::vector<int>(round.sequence.begin(), round.sequence.begin() + round.taps);
        result["bonusResults"] = std::vector<int>(round.winning.begin(), round.winning.begin() + round.winningCount);
        result["bonusWin"] = round.win;
    }
    return result.dump();
}

// Shows a spin nobody played: quiet stops at the first bet, with a fresh state, so no feature is
// pending and the ship stands at 0.
std::string VikingsMachine::NeverPlayedResultJson() const {
    const int bet = Model().bets.front();
    VikingsOutcome outcome;
    Evaluate(MODE_STANDARD, _forced.Quiet(), 0, bet, outcome);
    VikingsState after;
    after.bet = bet;
    return Render(outcome, after, bet);
}

}  // namespace slotserver::math
