#include "server/math/vikings/VikingsState.h"

#include "server/math/ResultJson.h"

#include <vector>

namespace slotserver::math {
namespace {

const std::vector<int> VIEW_ROWS{3, 4, 4, 4, 3};

}  // namespace

VikingsState VikingsState::Parse(const std::string& text) {
    return ParseState<VikingsState>(text, [](const nlohmann::json& root, VikingsState& state) {
        state.ship = root.at("ship").get<int>();
        state.bonusPending = root.at("bonusPending").get<bool>();
        state.respins = root.at("respins").get<bool>();
        state.sticky = root.at("sticky").get<uint64_t>();
        return state.ReadCommon(root) && state.ship >= 0 && state.ship < SHIP_POSITIONS &&
            ResultJson::ReadView(root, VIEW_ROWS, state.lastView);
    });
}

std::string VikingsState::Serialize() const {
    nlohmann::json root{{"ship", ship}, {"bonusPending", bonusPending}, {"respins", respins}, {"sticky", sticky}};
    WriteCommon(root);
    ResultJson::WriteView(root, lastView, VIEW_ROWS);
    return root.dump();
}

}  // namespace slotserver::math
