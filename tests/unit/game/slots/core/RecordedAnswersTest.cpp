/*
 * Replays stored server answers for five machines and checks that each paid combination lies on
 * cells showing its icon. Every spin is read into records, put through SpinCheck, and its
 * combinations are turned into cells by WinCells, which are then looked up in the view. This ties
 * the reader, the check and the cell lookup to the same data.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/net/records/RecordReader.h"
#include "game/slots/core/SpinCheck.h"
#include "game/slots/core/WinCells.h"
#include "tests/support/TestFolders.h"

namespace {

// Answers of our own server for each machine: its slot record and spin
// results with combinations on every row its reels show.
struct MachineAnswers {
    const char* file;
    std::vector<int> rows;
    // Sisters' reveals turn cells wild that the view still shows as they were.
    bool viewShowsEveryIcon;
};

constexpr int WILD = 99;

class RecordedAnswers : public ::testing::TestWithParam<MachineAnswers> {
protected:
    void SetUp() override {
        std::ifstream in(testsupport::SourceDir() / "tests/unit/game/slots/core/answers" / GetParam().file);
        answers = nlohmann::json::parse(in);
        record = *RecordReader::Read<SlotDto>(answers["record"].dump());
        // Without this an empty list would skip the loop and pass with nothing checked; a fatal
        // failure in SetUp also keeps the test body from running.
        ASSERT_FALSE(answers["spins"].empty());
    }

    nlohmann::json answers;
    SlotDto record;
};

TEST_P(RecordedAnswers, EveryPaidCombinationIsShownOnCellsOfItsIcon) {
    for (const nlohmann::json& spin : answers["spins"]) {
        SpinResult result = *RecordReader::Read<SpinResult>(spin.dump());
        // Counted before Clean gets the result, so the later comparison shows whether Clean
        // changed the number of combinations.
        const std::size_t paid = result.icons->list.size();
        EXPECT_EQ(SpinCheck::RowsPerReel(result, record), GetParam().rows);
        EXPECT_EQ(SpinCheck::Clean(result, record), 0) << spin.dump();
        ASSERT_EQ(result.icons->list.size(), paid);
        const auto& view = result.view->view;
        for (const WinningIconInfo& combo : result.icons->list) {
            std::string reason;
            const auto cells = WinCells::Of(combo, record.lines, GetParam().rows, &reason);
            ASSERT_TRUE(cells) << reason;
            for (std::size_t k = 0; k < cells->size(); ++k) {
                // Where the view does not show every icon, the first cell alone is compared; the
                // others must still resolve to cells.
                if (k > 0 && !GetParam().viewShowsEveryIcon) break;
                const WinCells::Cell cell = (*cells)[k];
                // The view is indexed by reel first, then by row.
                const int shown = view[static_cast<std::size_t>(cell.reel)][static_cast<std::size_t>(cell.row)];
                // A wild cell may stand in for the combination's icon.
                EXPECT_TRUE(shown == combo.icon || shown == WILD)
                    << "line " << combo.line << " reel " << cell.reel << " row " << cell.row << " shows " << shown;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, RecordedAnswers,
                         ::testing::Values(MachineAnswers{"africa.json", {3, 3, 3, 3, 3}, true},
                                           MachineAnswers{"carnival.json", {4, 4, 4, 4, 4}, true},
                                           MachineAnswers{"heavenhell.json", {3, 3, 3, 3, 3}, true},
                                           MachineAnswers{"sisters.json", {4, 4, 4, 4, 4}, false},
                                           MachineAnswers{"vikings.json", {3, 4, 4, 4, 3}, true}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             // GoogleTest allows just letters, digits and underscores in parameter
                             // names, so "africa.json" is cut to "africa".
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
