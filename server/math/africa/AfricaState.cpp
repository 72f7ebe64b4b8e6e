#include "server/math/africa/AfricaState.h"

#include <nlohmann/json.hpp>

namespace slotserver::math {
namespace {

constexpr int VIEW_REELS = 5;
constexpr int VIEW_ROWS = 3;

bool ReadView(const nlohmann::json& root, View& view) {
    const auto& cells = root.at("view");
    const auto& offsets = root.at("offsets");
    if (cells.size() != VIEW_REELS || offsets.size() != VIEW_REELS) {
        return false;
    }
    for (int reel = 0; reel < VIEW_REELS; ++reel) {
        if (cells[reel].size() != VIEW_ROWS) {
            return false;
        }
        for (int row = 0; row < VIEW_ROWS; ++row) {
            const int icon = cells[reel][row].get<int>();
            if (icon < 0 || icon > MAX_ICON_ID) {
                return false;
            }
            view.Set(reel, row, icon);
        }
        view.offsets[reel] = offsets[reel].get<uint16_t>();
    }
    return true;
}

}  // namespace

std::string_view AfricaState::NextMode() const {
    if (respinsLeft > 0) {
        return MODE_RESPINS;
    }
    if (bonusPending) {
        return MODE_BONUS;
    }
    if (freeSpinsLeft > 0) {
        return MODE_FREESPINS;
    }
    return MODE_STANDARD;
}

AfricaState AfricaState::Parse(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return {};
    }
    try {
        AfricaState state;
        state.bet = root.at("bet").get<int>();
        state.freeSpinsLeft = root.at("freeSpinsLeft").get<int>();
        state.respinsLeft = root.at("respinsLeft").get<int>();
        state.lionOnLeft = root.at("lionOnLeft").get<bool>();
        state.bonusPending = root.at("bonusPending").get<bool>();
        state.savedWin = root.at("savedWin").get<int64_t>();
        const bool sane = state.bet >= 0 && state.freeSpinsLeft >= 0 && state.respinsLeft >= 0 &&
            state.respinsLeft <= 2 && state.savedWin >= 0 && ReadView(root, state.lastView);
        return sane ? state : AfricaState{};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

std::string AfricaState::Serialize() const {
    nlohmann::json cells = nlohmann::json::array();
    nlohmann::json offsets = nlohmann::json::array();
    for (int reel = 0; reel < VIEW_REELS; ++reel) {
        nlohmann::json column = nlohmann::json::array();
        for (int row = 0; row < VIEW_ROWS; ++row) {
            column.push_back(lastView.At(reel, row));
        }
        cells.push_back(std::move(column));
        offsets.push_back(lastView.offsets[reel]);
    }
    const nlohmann::json root{
        {"bet", bet},
        {"freeSpinsLeft", freeSpinsLeft},
        {"respinsLeft", respinsLeft},
        {"lionOnLeft", lionOnLeft},
        {"bonusPending", bonusPending},
        {"savedWin", savedWin},
        {"view", cells},
        {"offsets", offsets},
    };
    return root.dump();
}

}  // namespace slotserver::math
