#pragma once

#include "server/math/FeatureState.h"
#include "server/math/MachineModel.h"
#include "server/math/ResultJson.h"
#include "server/math/View.h"

#include <string>
#include <string_view>
#include <vector>

namespace slotserver::math {

// What an account has pending between two spins on a machine of five reels of
// ROWS rows with a bonus game and free spins. Pending features play in the
// order bonus game, free spins.
template <int ROWS>
struct BonusGameState : FeatureState {
    bool bonusPending = false;
    bool freeSpinForced = false;  // the next free spin stops where the machine's free-spin feature shows
    View lastView;  // shown again by the bonus game, which spins no reels

    std::string_view NextMode() const {
        return bonusPending ? MODE_BONUS : freeSpinsLeft > 0 ? MODE_FREESPINS : MODE_STANDARD;
    }
    bool IsStandard() const { return !bonusPending && freeSpinsLeft == 0; }

    static BonusGameState Parse(const std::string& text) {
        return ParseState<BonusGameState>(text, [](const nlohmann::json& root, BonusGameState& state) {
            state.bonusPending = root.at("bonusPending").get<bool>();
            state.freeSpinForced = root.at("freeSpinForced").get<bool>();
            return state.ReadCommon(root) && ResultJson::ReadView(root, Rows(), state.lastView);
        });
    }
    std::string Serialize() const {
        nlohmann::json root{{"bonusPending", bonusPending}, {"freeSpinForced", freeSpinForced}};
        WriteCommon(root);
        ResultJson::WriteView(root, lastView, Rows());
        return root.dump();
    }

private:
    static const std::vector<int>& Rows() {
        static const std::vector<int> rows(5, ROWS);
        return rows;
    }
};

}  // namespace slotserver::math
