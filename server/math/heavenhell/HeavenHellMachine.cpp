/*
 * Supplies what the Heaven and Hell machine adds to the shared BonusGameMachine rules: centre-reel
 * wilds that spread in free spins, and a bonus round played on the wheel. The number of centre
 * wilds drives both the live spread and the sorting of stops for the forced feature. The wheel
 * settles its round in outcome.wheel, which RenderBonus then turns into JSON lists with one entry
 * per spin.
 */
#include "server/math/heavenhell/HeavenHellMachine.h"

#include <array>

namespace slotserver::math {
namespace {

using nlohmann::json;

constexpr int REELS = 5;
constexpr int ROWS = 3;
constexpr int CENTRE_REEL = 2;

int CentreWilds(const View& view) {
    int wilds = 0;
    for (int row = 0; row < ROWS; ++row) {
        wilds += view.At(CENTRE_REEL, row) == WILD_ICON ? 1 : 0;
    }
    return wilds;
}

}  // namespace

// The upper limit of spreadCount is the 4 * 3 = 12 cells outside the centre reel.
HeavenHellMachine::HeavenHellMachine(MachineModel model)
    : BonusGameMachine(std::move(model), Feature::WildSpread, ClassifyFreeSpin),
      _spreadCount(Features().Int("spreadCount", 1, (REELS - 1) * ROWS)),
      _wheel(ReadWheel()) {}

HeavenHellWheel HeavenHellMachine::ReadWheel() const {
    const ModelFeatures features = Features();
    return HeavenHellWheel({features.IntList("angelCosts", 0, 100000, WHEEL_SECTORS, WHEEL_SECTORS),
                            features.Int("angelMarks", 0, WHEEL_SECTORS - 1)},
                           {features.IntList("demonCosts", 0, 100000, WHEEL_SECTORS, WHEEL_SECTORS),
                            features.Int("demonMarks", 0, WHEEL_SECTORS - 1)},
                           features.Int("maxWheelSpins", 1, MAX_WHEEL_SPINS), Model().fileName);
}

bool HeavenHellMachine::ChangeFreeSpinView(View& view, Random& random) const {
    const int centreWilds = CentreWilds(view);
    if (centreWilds == 0) {
        return false;
    }
    std::array<int, (REELS - 1) * ROWS> cells{};
    int open = 0;
    for (int reel = 0; reel < REELS; ++reel) {
        // The reel test in the loop condition skips the centre reel, so at most 12 cells are
        // collected and the array cannot overflow.
        for (int row = 0; row < ROWS && reel != CENTRE_REEL; ++row) {
            if (view.At(reel, row) != WILD_ICON) {
                cells[static_cast<size_t>(open++)] = View::Cell(reel, row);
            }
        }
    }
    bool spread = false;
    // Two centre wilds with a spreadCount of 2 ask for 4 cells; if 3 are open, the loop ends after
    // 3. The test on open also keeps Below from being asked for a number out of none.
    for (int turned = 0; turned < centreWilds * _spreadCount && open > 0; ++turned) {
        const auto pick = random.Below(static_cast<uint32_t>(open));
        const int cell = cells[pick];
        // The last open cell fills the gap, so a cell cannot be drawn twice: with 5 open and pick
        // 1, cell 4 moves to place 1 and 4 stay open.
        cells[pick] = cells[static_cast<size_t>(--open)];
        // This undoes View::Cell and relies on it numbering cells as reel * MAX_ROWS + row.
        view.Set(cell / MAX_ROWS, cell % MAX_ROWS, WILD_ICON);
        spread = true;
    }
    // Stays false when the other reels were already full of wilds, as the view has not changed
    // then.
    return spread;
}

unsigned HeavenHellMachine::ClassifyFreeSpin(const View& view) {
    // The stops fix the centre wilds, while the cells they turn are drawn later, so sorting needs
    // no random numbers.
    return CentreWilds(view) > 0 ? ForcedStops::Bit(Feature::WildSpread) : 0u;
}

void HeavenHellMachine::PlayBonusGame(Random& random, int bet, HeavenHellOutcome& outcome) const {
    _wheel.Play(random, bet, outcome.wheel);
    outcome.win = outcome.wheel.win;
}

void HeavenHellMachine::RenderBonus(const HeavenHellOutcome& outcome, json& result) const {
    const WheelRound& round = outcome.wheel;
    json costs = json::array();
    json marks = json::array();
    json stops = json::array();
    for (int spin = 0; spin < round.spins; ++spin) {
        const auto k = static_cast<size_t>(spin);
        costs.push_back(round.costs[k]);
        json marked = json::array();
        for (int sector = 0; sector < WHEEL_SECTORS; ++sector) {
            // Unpacks the bit mask into sector numbers: bits 0 and 2 set give [0, 2]. A spin
            // without marks gives an empty list, which keeps the lists aligned by spin.
            if ((round.marks[k] >> sector & 1u) != 0) {
                marked.push_back(sector);
            }
        }
        marks.push_back(std::move(marked));
        stops.push_back(round.stops[k]);
    }
    result["bonusType"] = round.type;
    result["sectorsCosts"] = std::move(costs);
    result["sectorsMarks"] = std::move(marks);
    result["bonusSequence"] = std::move(stops);
    result["bonusWin"] = round.win;
}

}  // namespace slotserver::math
