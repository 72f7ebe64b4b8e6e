#pragma once

#include <cstdint>

namespace slotserver {

// Level L spans 1000000 × q^(L−1) experience points (q = 1.291549665, the
// ninth root of ten), experience counting cumulatively from 0 at level 1.
// The thresholds use the client's own double expression and truncation, so
// the client's level bar never shows below 0 or at 1 for a level we send.
class LevelRule {
public:
    // Beyond about level 85 the thresholds pass 2^53 and the client's double
    // arithmetic can no longer tell the last point of a level from the next.
    static constexpr int MAX_LEVEL = 80;

    static int LevelFor(int64_t experience);
    // Total experience at which `level` begins (0 for level 1).
    static int64_t ExperienceAtStart(int level);
};

}  // namespace slotserver
