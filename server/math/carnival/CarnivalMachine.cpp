/*
 * Supplies what the Carnival machine adds to the shared BonusGameMachine rules: character cards
 * that turn wild in free spins, and a bonus round handed to the mask game. MultiplyWilds serves
 * both the live free spin and the sorting of stops for the forced feature, so the two agree on
 * what counts as a wild multiply. PlayBonusGame settles the round in outcome.masks, and
 * RenderBonus writes that finished round without drawing anything.
 */
#include "server/math/carnival/CarnivalMachine.h"

namespace slotserver::math {
namespace {

using nlohmann::json;

constexpr int REELS = 5;
constexpr int ROWS = 4;

bool IsCharacter(int icon) { return icon == 1 || icon == 2; }

// A wild in view turns every character card into a wild; true when one turned.
bool MultiplyWilds(View& view) {
    bool wild = false;
    bool character = false;
    for (int reel = 0; reel < REELS; ++reel) {
        for (int row = 0; row < ROWS; ++row) {
            wild = wild || view.At(reel, row) == WILD_ICON;
            character = character || IsCharacter(view.At(reel, row));
        }
    }
    // The whole view is scanned before a cell changes, because a wild on the last reel also turns
    // characters on the first.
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

// ReadMaskGame reads through the base class, which is already built when _maskGame is initialised.
CarnivalMachine::CarnivalMachine(MachineModel model)
    : BonusGameMachine(std::move(model), Feature::WildMultiply, ClassifyFreeSpin), _maskGame(ReadMaskGame()) {}

CarnivalMaskGame CarnivalMachine::ReadMaskGame() const {
    const ModelFeatures features = Features();
    // The counts follow the values of Mask: {2, 3, 4} means two wilds, three morettas and four
    // bautas, so maskCosts must then hold nine entries.
    const std::vector<int> counts = features.IntList("masks", 0, MAX_MASKS, 3, 3);
    return CarnivalMaskGame({counts[0], counts[1], counts[2]}, features.IntList("maskCosts", 0, 10000, 1, MAX_MASKS),
                            features.Int("startTaps", 1, MAX_MASKS), Model().fileName);
}

bool CarnivalMachine::ChangeFreeSpinView(View& view, Random&) const { return MultiplyWilds(view); }

unsigned CarnivalMachine::ClassifyFreeSpin(const View& view) {
    // The turning is tried on a copy, as the caller's view is const.
    View turned = view;
    return MultiplyWilds(turned) ? ForcedStops::Bit(Feature::WildMultiply) : 0u;
}

void CarnivalMachine::PlayBonusGame(Random& random, int bet, CarnivalOutcome& outcome) const {
    _maskGame.Play(random, bet, outcome.masks);
    // The round's win already includes the bet.
    outcome.win = outcome.masks.win;
}

void CarnivalMachine::RenderBonus(const CarnivalOutcome& outcome, json& result) const {
    const MaskRound& round = outcome.masks;
    json masks = json::array();
    json costs = json::array();
    for (int i = 0; i < round.buttons; ++i) {
        masks.push_back(static_cast<int>(round.masks[static_cast<size_t>(i)]));
        costs.push_back(round.costs[static_cast<size_t>(i)]);
    }
    json sequence = json::array();
    // The sequence is a shuffle of every button, so entries from length on were not tapped and are
    // left out.
    for (int k = 0; k < round.length; ++k) {
        sequence.push_back(round.sequence[static_cast<size_t>(k)]);
    }
    result["bonusCards"] = {{"array", masks}};
    result["bonusCardsCost"] = {{"array", costs}};
    result["bonusSequence"] = sequence;
    result["bonusWin"] = round.win;
}

}  // namespace slotserver::math
