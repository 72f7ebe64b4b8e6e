#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Small shared routines of the screens: the balance and win number format,
// the level bar's fill, and runs of repeated icons.
class Tarvo_Utility {
public:
    // One run of equal elements; both indices inclusive.
    struct RepeatSegment {
        int startIndex = 0;
        int finishIndex = 0;
        bool operator==(const RepeatSegment&) const = default;
    };

    // Level L spans LEVEL_BASE × LEVEL_GROWTH^(L−1) points (ten times more
    // every nine levels); experience counts cumulatively from 0 at level 1.
    static constexpr double LEVEL_BASE = 1000000.0;
    static constexpr double LEVEL_GROWTH = 1.291549665;
    // The highest level whose cumulative experience still fits a 64-bit count.
    static constexpr int MAX_LEVEL = 111;

    // Digits grouped by three with one space: 1234567 -> "1 234 567", -1500 -> "-1 500".
    static std::string FormatStringNumberWithSpace(std::int64_t val);

    // The filled fraction of the bar at `level` with `experience` in total:
    // 0 where the level begins, 1 where it ends. Not clamped: experience past
    // the end reads above 1, experience short of the start below 0. A level
    // below 1 or above MAX_LEVEL has no bar and reads 0 (logged).
    static float CalcLevelBar(int level, std::int64_t experience);

    // Every maximal run of at least two equal elements whose value is one of
    // `targetValues`, left to right. `inRow` above 1 is the longest run a
    // tall picture covers: a longer run is cut into runs of at most `inRow`
    // (each reported when two or more long); -1 sets no limit.
    static std::vector<RepeatSegment> RepeatValues(std::span<const int> array, std::span<const int> targetValues,
                                                   int inRow = -1);
};
