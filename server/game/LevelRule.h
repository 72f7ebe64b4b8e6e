#pragma once

#include <cstdint>

namespace slotserver {

// Level L spans 1000000 × q^(L−1) experience points (q = 1.291549665, the
// ninth root of ten), experience counting cumulatively from 0 at level 1.
// The thresholds use the client's own double expression and truncation, so
// the client's level bar never shows below 0 or at 1 for a level we send.
class LevelRule {
public:
    // Beyond this the thresholds no longer fit a 64-bit experience count.
    static constexpr int MAX_LEVEL = 100;

    static int LevelFor(int64_t experience);
    // Total experience at which `level` begins (0 for level 1).
    static int64_t ExperienceAtStart(int level);
};

}  // namespace slotserver
