/*
 * Saves and restores the Vikings state as JSON text, refusing a ship position or held cell that
 * the field does not have.
 */
#include "server/math/vikings/VikingsState.h"

#include "server/math/ResultJson.h"

#include <vector>

namespace slotserver::math {
namespace {

// Must match FIELD in VikingsMachine.cpp, which builds the masks and views checked here.
const std::vector<int> VIEW_ROWS{3, 4, 4, 4, 3};

// The cells of the field, as the sticky mask numbers them.
uint64_t FieldCells() {
    uint64_t cells = 0;
    for (size_t reel = 0; reel < VIEW_ROWS.size(); ++reel) {
        for (int row = 0; row < VIEW_ROWS[reel]; ++row) {
            cells |= 1ULL << View::Cell(static_cast<int>(reel), row);
        }
    }
    return cells;
}

}  // namespace

VikingsState VikingsState::Parse(const std::string& text) {
    return ParseState<VikingsState>(text, [](const nlohmann::json& root, VikingsState& state) {
        state.ship = root.at("ship").get<int>();
        state.bonusPending = root.at("bonusPending").get<bool>();
        state.respins = root.at("respins").get<bool>();
        state.sticky = root.at("sticky").get<uint64_t>();
        // The ship may be 0 to 8. Any sticky bit outside the field's 18 cells fails the parse, for
        // example one for a fourth row on the first reel.
        return state.ReadCommon(root) && state.ship >= 0 && state.ship < SHIP_POSITIONS &&
            (state.sticky & ~FieldCells()) == 0 && ResultJson::ReadView(root, VIEW_ROWS, state.lastView);
    });
}

std::string VikingsState::Serialize() const {
    nlohmann::json root{{"ship", ship}, {"bonusPending", bonusPending}, {"respins", respins}, {"sticky", sticky}};
    WriteCommon(root);
    ResultJson::WriteView(root, lastView, VIEW_ROWS);
    return root.dump();
}

}  // namespace slotserver::math
