/*
 * Plain arithmetic for a paged strip, with no state: the choice of the nearest panel and the eased
 * step towards it.
 */
#include "game/ui/lobby/PanelSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>

int PanelSnap::Nearest(float x, std::span<const float> positions, int current) {
    float nearest = std::numeric_limits<float>::max();
    int chosen = current;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        const float distance = std::abs(x - positions[i]);
        if (distance < nearest) {
            nearest = distance;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

float PanelSnap::SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A share of 0.25 becomes 0.0625 * 2.5 = 0.15625, less than a linear step, while 0 and 1 stay
    // as they are.
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}
