/*
 * Converts the pending Carnival features to JSON text and back; Parse and Serialize must keep
 * using the same keys.
 */
#include "server/math/carnival/CarnivalState.h"

#include "server/math/ResultJson.h"

#include <vector>

namespace slotserver::math {
namespace {

// Five reels of four rows, shared by reading and writing so that both expect the same view shape.
const std::vector<int> VIEW_ROWS(5, 4);

}  // namespace

CarnivalState CarnivalState::Parse(const std::string& text) {
    return ParseState<CarnivalState>(text, [](const nlohmann::json& root, CarnivalState& state) {
        // at() throws on a missing key and get<bool>() on another type, so a bad flag is not taken
        // for false here.
        state.bonusPending = root.at("bonusPending").get<bool>();
        state.wildsForced = root.at("wildsForced").get<bool>();
        return state.ReadCommon(root) && ResultJson::ReadView(root, VIEW_ROWS, state.lastView);
    });
}

std::string CarnivalState::Serialize() const {
    nlohmann::json root{{"bonusPending", bonusPending}, {"wildsForced", wildsForced}};
    WriteCommon(root);
    ResultJson::WriteView(root, lastView, VIEW_ROWS);
    return root.dump();
}

}  // namespace slotserver::math
