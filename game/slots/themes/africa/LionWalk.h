#pragma once

#include <optional>
#include <vector>

// Where the lion and the lioness of the respin stand and walk, from the
// server's respin markers: entry 1 set while they start on the outer reels
// (two respins), entry 0 once they start next to the centre (one respin). The
// marker's value tells which side the lion takes.
class LionWalk {
public:
    static constexpr int CENTRE_REEL = 2;

    struct Places {
        int lionStart = 0;
        int lionessStart = 0;
        int lionFirstStep = 0;
        int lionessFirstStep = 0;
        int moveIndex = 0;
    };

    // None when neither marker has a value.
    static std::optional<Places> From(const std::vector<std::optional<bool>>& rsHolder);
};
