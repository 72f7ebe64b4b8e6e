/*
 * Checks how a range of rows is divided among threads. The callback receives a half-open range of
 * rows and may run on several threads at once, so what it records is kept in atomics. Both the
 * split and the use of other threads are expected only for large pictures on a machine with more
 * than one core.
 */
#include "engine/art/RowBands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using engine::RowBands;

TEST(RowBands, EveryRowIsWorkedOnOnceInBandsOnlyForLargePictures) {
    struct Case {
        int first, end, width;
        bool banded;
    };
    // About two million pixels are split; 13 rows of 100 pixels are too few, a single row cannot
    // be divided however wide it is, and an empty range has no work.
    const Case cases[] = {{0, 1920, 1080, true}, {7, 20, 100, false}, {3, 4, 1 << 20, false}, {0, 0, 1080, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.end) + " x " + std::to_string(c.width));
        std::vector<std::atomic<int>> seen(static_cast<std::size_t>(c.end));
        std::atomic<int> bands = 0;
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<bool> elsewhere = false;
        RowBands::Run(c.first, c.end, c.width, [&](int first, int end) {
            ++bands;
            if (std::this_thread::get_id() != caller) elsewhere = true;
            for (int row = first; row < end; ++row) ++seen[static_cast<std::size_t>(row)];
        });
        // Rows before the start of the range must stay untouched: for 7..20, rows 0 to 6 keep a
        // count of 0.
        for (int row = 0; row < c.end; ++row)
            EXPECT_EQ(seen[static_cast<std::size_t>(row)], row >= c.first ? 1 : 0) << row;
        // The standard lets this return 0 when the number is unknown, which counts as a single
        // core here.
        const bool manyCores = std::thread::hardware_concurrency() > 1;
        EXPECT_EQ(bands > 1, c.banded && manyCores);
        EXPECT_EQ(elsewhere.load(), c.banded && manyCores);
    }
}

TEST(RowBands, ABandsFailureReachesTheCallerAfterTheOthersEnd) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: a single band";
    std::atomic<int> ended = 0;
    EXPECT_THROW(RowBands::Run(0, 2000, 1000,
                               [&](int first, int) {
                                   if (first > 0) throw std::runtime_error("band failed");
                                   ++ended;
                               }),
                 std::runtime_error);
    // Only the band that starts at row 0 gets this far, and it has finished by the time the
    // exception arrives.
    EXPECT_EQ(ended, 1);
}
