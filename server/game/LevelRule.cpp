/*
 * Converts between experience and level through the closed form of a geometric series.
 */
#include "server/game/LevelRule.h"

#include <algorithm>
#include <cmath>

namespace slotserver {

namespace {

constexpr double Q = 1.291549665;

// Experience needed to complete `level`.
int64_t ExperienceToComplete(int level) {
    return static_cast<int64_t>((1.0 - std::pow(Q, level)) * 1000000.0 / -0.291549665);
}

}  // namespace

// Climbs while a level is complete: 1500000 passes level 1 (about 1000000) but not level 2 (about
// 2291549), giving 2.
int LevelRule::LevelFor(int64_t experience) {
    int level = 1;
    while (level < MAX_LEVEL && experience >= ExperienceToComplete(level)) ++level;
    return level;
}

int64_t LevelRule::ExperienceAtStart(int level) {
    level = std::clamp(level, 1, MAX_LEVEL);
    return level == 1 ? 0 : ExperienceToComplete(level - 1);
}

}  // namespace slotserver
