/*
 * Turns the feature state into the JSON text stored between spins and back. Both directions must
 * name the same members, because at() throws on a missing one.
 */
#include "server/math/africa/AfricaState.h"

#include "server/math/FeatureState.h"
#include "server/math/ResultJson.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace slotserver::math {
namespace {

// Five entries of 3, one per reel; braces would make it two entries, 5 and 3.
const std::vector<int> VIEW_ROWS(5, 3);

}  // namespace

AfricaState AfricaState::Parse(const std::string& text) {
    return ParseState<AfricaState>(text, [](const nlohmann::json& root, AfricaState& state) {
        state.bet = root.at("bet").get<int>();
        state.freeSpinsLeft = root.at("freeSpinsLeft").get<int>();
        state.respinsLeft = root.at("respinsLeft").get<int>();
        state.lionOnLeft = root.at("lionOnLeft").get<bool>();
        state.bonusPending = root.at("bonusPending").get<bool>();
        state.savedWin = root.at("savedWin").get<int64_t>();
        // The view is read last, and only when the numbers are in range. More than two respins
        // cannot come from a spin, as the outer reels are two steps from the centre.
        return state.bet >= 0 && state.freeSpinsLeft >= 0 && state.respinsLeft >= 0 && state.respinsLeft <= 2 &&
            state.savedWin >= 0 && ResultJson::ReadView(root, VIEW_ROWS, state.lastView);
    });
}

std::string AfricaState::Serialize() const {
    nlohmann::json root{
        {"bet", bet},
        {"freeSpinsLeft", freeSpinsLeft},
        {"respinsLeft", respinsLeft},
        {"lionOnLeft", lionOnLeft},
        {"bonusPending", bonusPending},
        {"savedWin", savedWin},
    };
    // The view is stored because the card game shows it again.
    ResultJson::WriteView(root, lastView, VIEW_ROWS);
    return root.dump();
}

}  // namespace slotserver::math
