#pragma once

#include <span>
#include <vector>

// Where the tall character pictures (cards 1 and 2) stand on a reel: one
// picture over each run of two or three equal neighbouring characters, shown
// by a vertical fill of a third per row; a longer run is cut into runs of at
// most three.
class TallCharacters {
public:
    static constexpr int LONGEST_RUN = 3;

    struct Run {
        int start = 0;
        int finish = 0;
        float fill = 0;
        bool operator==(const Run&) const = default;
    };

    // The runs of a reel's view, top row first.
    static std::vector<Run> Runs(std::span<const int> view);
    // The share of the picture a run of `rows` shows: a third per row, all of it from three rows on.
    static float CheckFillAmount(int rows);
};
