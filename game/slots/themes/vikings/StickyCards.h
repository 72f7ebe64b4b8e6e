#pragma once

#include <vector>

// The cards the sticky respins have laid on the reels, cell by cell (0 for
// none), each reel as many rows as the machine's record gives it. A new view
// lays a card on every cell where it holds one that differs from the card laid
// there before; the cells it names outside the reels are left out, logged.
class StickyCards {
public:
    static constexpr int REELS = 5;

    struct Laid {
        int reel = 0;
        int row = 0;
        int card = 0;
        bool operator==(const Laid&) const = default;
    };

    // The cell number of a reel's row, as the masks are listed: row by row.
    static int CellOf(int reel, int row) { return row * REELS + reel; }

    // Empties every cell; one row count per reel.
    void Reset(const std::vector<int>& rowsPerReel);
    std::vector<Laid> Lay(const std::vector<std::vector<int>>& stickyView);
    const std::vector<std::vector<int>>& View() const { return _iconsView; }

private:
    std::vector<std::vector<int>> _iconsView;
};
