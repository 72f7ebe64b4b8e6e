/*
 * Converts the Sisters state to and from JSON text, handling the season here and leaving the
 * remaining fields to ReadCommon and WriteCommon.
 */
#include "server/math/sisters/SistersState.h"

namespace slotserver::math {

SistersState SistersState::Parse(const std::string& text) {
    return ParseState<SistersState>(text, [](const nlohmann::json& root, SistersState& state) {
        state.summer = root.at("summer").get<bool>();
        return state.ReadCommon(root);
    });
}

std::string SistersState::Serialize() const {
    nlohmann::json root{{"summer", summer}};
    WriteCommon(root);
    return root.dump();
}

}  // namespace slotserver::math
