/*
 * Checks a spin result against the machine's record in three steps: gather the icon ids found on
 * the strips, settle how many rows each reel shows, then test offsets, view and combinations.
 * Clean edits the result in place by erasing combinations, so it has to run before anything reads
 * the list of wins. Wrong offsets and unknown view icons are logged and counted but left as they
 * are.
 */
#include "game/slots/core/SpinCheck.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/log/Log.h"
#include "game/slots/core/WinCells.h"

namespace {
// Strips whose name ends in "_BONUS" add nothing, so an icon found on those strips alone counts as
// unknown.
std::set<int> IconsOf(const SlotDto& record) {
    std::set<int> icons;
    for (const auto& [name, strips] : record.reelsMap) {
        if (name.ends_with("_BONUS")) continue;
        for (const auto& strip : strips) icons.insert(strip.begin(), strip.end());
    }
    return icons;
}

// Returns 1 so that a caller can log a problem and add it to its count in one expression.
int Problem(const std::string& what) {
    engine::Log::Error("Spin result: " + what);
    return 1;
}

// The first "_STANDARD" entry in the map's order decides the count. Without one it is 0, and then
// a non-empty list of offsets is reported.
int ReelCount(const SlotDto& record) {
    for (const auto& [name, strips] : record.reelsMap) {
        if (name.ends_with("_STANDARD")) return static_cast<int>(strips.size());
    }
    return 0;
}
}  // namespace

std::vector<int> SpinCheck::RowsPerReel(const SpinResult& result, const SlotDto& record) {
    const std::size_t reels = static_cast<std::size_t>(ReelCount(record));
    if (record.field.size() == reels) return record.field;
    if (result.view && result.view->view.size() == reels) {
        std::vector<int> rows;
        for (const auto& column : result.view->view) rows.push_back(static_cast<int>(column.size()));
        return rows;
    }
    // Line rows count from 0, so a highest row of 2 means 3 rows. That one figure is used for
    // every reel.
    int reached = 0;
    for (const auto& line : record.lines) {
        for (const int row : line) reached = std::max(reached, row + 1);
    }
    return std::vector<int>(reels, reached);
}

int SpinCheck::Clean(SpinResult& result, const SlotDto& record) {
    const std::set<int> icons = IconsOf(record);
    const int reels = ReelCount(record);
    const std::vector<int> rows = RowsPerReel(result, record);
    int problems = 0;
    if (static_cast<int>(result.offsets.size()) != reels) {
        problems += Problem(std::to_string(result.offsets.size()) + " offsets for " + std::to_string(reels) + " reels");
    }
    if (result.view) {
        for (const auto& column : result.view->view) {
            for (const int id : column) {
                if (!icons.contains(id)) problems += Problem("unknown icon " + std::to_string(id) + " in the view");
            }
        }
    }
    if (!result.icons) return problems;
    auto& list = result.icons->list;
    // Logs as it tests and is true for a combination to drop. The dropped ones are counted below
    // from the change in list size, so adding to `problems` here would count them twice.
    const auto bad = [&](const WinningIconInfo& combo) {
        if (!icons.contains(combo.icon)) {
            return Problem("combination of unknown icon " + std::to_string(combo.icon) + " dropped") > 0;
        }
        std::string reason;
        if (!WinCells::Of(combo, record.lines, rows, &reason)) {
            return Problem("combination dropped: " + reason) > 0;
        }
        return false;
    };
    const auto before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(), bad), list.end());
    return problems + static_cast<int>(before - list.size());
}
