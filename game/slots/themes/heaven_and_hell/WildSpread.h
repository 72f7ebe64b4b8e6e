#pragma once

#include <vector>

// The wild spread of free spins: every wild on the centre reel sends a trail
// to each cell where the server's view shows a wild the reels do not show
// yet, and that icon turns wild. A pass lasts 2.5 s: the trail flies 0.7 s,
// the burst plays 0.5 s before the icon changes and 1.3 s after.
class WildSpread {
public:
    static constexpr int CENTRE_REEL = 2;
    static constexpr float TRAIL_SECONDS = 0.7f;
    static constexpr float CHANGE_SECONDS = 0.5f;
    static constexpr float BURST_SECONDS = 1.3f;
    static constexpr float PASS_SECONDS = TRAIL_SECONDS + CHANGE_SECONDS + BURST_SECONDS;

    struct Cell {
        int reel = 0;
        int row = 0;
        bool operator==(const Cell&) const = default;
    };
    using Grid = std::vector<std::vector<int>>;

    // The rows of the centre reel that show a wild, top first: one pass each.
    static std::vector<int> CentreWilds(const Grid& shown);
    // The cells the server's view makes wild and the reels do not show as
    // wild; a cell of the view outside the reels shown is left out.
    static std::vector<Cell> NewWilds(const Grid& view, const Grid& shown);
};
