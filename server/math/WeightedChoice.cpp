/*
 * Turns the weights into running totals once, so that a pick costs one random number and a binary
 * search.
 */
#include "server/math/WeightedChoice.h"

#include <algorithm>

namespace slotserver::math {

WeightedChoice::WeightedChoice(const std::vector<int>& weights) {
    uint32_t total = 0;
    for (const int weight : weights) {
        total += static_cast<uint32_t>(weight);
        _cumulative.push_back(total);
    }
}

int WeightedChoice::Pick(Random& random) const {
    const uint32_t draw = random.Below(_cumulative.back());
    // Weights 2, 0, 3 give totals 2, 2, 5: draws 0 and 1 pick index 0, draws 2 to 4 pick index 2,
    // and a zero weight is never picked.
    return static_cast<int>(std::upper_bound(_cumulative.begin(), _cumulative.end(), draw) - _cumulative.begin());
}

}  // namespace slotserver::math
