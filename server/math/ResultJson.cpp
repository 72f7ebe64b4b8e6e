/*
 * Builds the JSON pieces shared by spin results and feature states, and reads a stored view back.
 * Common assembles its record from ViewCells, Offsets and Icons, while WriteView puts the same
 * cells and offsets directly into the given root. ReadView takes them from there and checks them
 * against the rows. No state is kept between calls.
 */
#include "server/math/ResultJson.h"

namespace slotserver::math {

using nlohmann::json;

json ResultJson::ViewCells(const View& view, const std::vector<int>& rows) {
    json reels = json::array();
    for (size_t reel = 0; reel < rows.size(); ++reel) {
        json column = json::array();
        for (int row = 0; row < rows[reel]; ++row) {
            column.push_back(view.At(static_cast<int>(reel), row));
        }
        reels.push_back(std::move(column));
    }
    return reels;
}

json ResultJson::Offsets(const View& view, int reels) {
    json offsets = json::array();
    for (int reel = 0; reel < reels; ++reel) {
        offsets.push_back(view.offsets[reel]);
    }
    return offsets;
}

json ResultJson::Icons(const LineWins& wins) {
    json combinations = json::array();
    // Bounded by wins.size, because entries past it may still hold an earlier spin's runs.
    for (int i = 0; i < wins.size; ++i) {
        const LineWin& win = wins.items[i];
        combinations.push_back(
            {{"line", win.line}, {"icon", win.icon}, {"coef", win.coef}, {"cnt", win.count}, {"left", win.left}});
    }
    return {{"list", combinations}, {"totalCoef", wins.totalCoef}};
}

json ResultJson::Common(const SpinOutcome& outcome, const std::vector<int>& rows, int requestedBet) {
    return {
        {"bet", requestedBet},
        {"appliedBet", outcome.bet},
        {"win", outcome.win},
        {"savedWin", outcome.savedWin},
        {"view", {{"view", ViewCells(outcome.view, rows)}}},
        {"offsets", Offsets(outcome.view, static_cast<int>(rows.size()))},
        {"currMode", outcome.mode},
        {"type", "OK"},
        {"icons", Icons(outcome.wins)},
        {"bonusWin", 0},
    };
}

json ResultJson::NextModes(bool bonus, int freeSpinsLeft) {
    return {{"bonus", bonus},
            {"fsCnt", freeSpinsLeft},
            {"rsHolder", {nullptr, nullptr}},
            {"rsCnt", 0},
            {"rsFinished", false}};
}

void ResultJson::WriteView(json& root, const View& view, const std::vector<int>& rows) {
    root["view"] = ViewCells(view, rows);
    root["offsets"] = Offsets(view, static_cast<int>(rows.size()));
}

// A missing member or a value of the wrong JSON type throws nlohmann's exception, while a wrong
// shape or icon returns false. Rows are stored as they are read, so after false the view may be
// partly overwritten and must not be used.
bool ResultJson::ReadView(const json& root, const std::vector<int>& rows, View& view) {
    const json& cells = root.at("view");
    const json& offsets = root.at("offsets");
    // The sizes are compared before any indexing, since reading a const JSON array past its end is
    // undefined.
    if (!cells.is_array() || !offsets.is_array() || cells.size() != rows.size() || offsets.size() != rows.size()) {
        return false;
    }
    for (size_t reel = 0; reel < rows.size(); ++reel) {
        if (!cells[reel].is_array() || cells[reel].size() != static_cast<size_t>(rows[reel])) {
            return false;
        }
        for (int row = 0; row < rows[reel]; ++row) {
            const int icon = cells[reel][static_cast<size_t>(row)].get<int>();
            // 0 is accepted as well as the model's ids 1 to 99.
            if (icon < 0 || icon > MAX_ICON_ID) {
                return false;
            }
            view.Set(static_cast<int>(reel), row, icon);
        }
        view.offsets[reel] = offsets[reel].get<uint16_t>();
    }
    return true;
}

}  // namespace slotserver::math
