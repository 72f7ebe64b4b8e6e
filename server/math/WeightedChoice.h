#pragma once

#include "server/math/Random.h"

#include <cstdint>
#include <vector>

namespace slotserver::math {

// Draws an index with probability proportional to its weight, without bias.
class WeightedChoice {
public:
    WeightedChoice() = default;
    explicit WeightedChoice(const std::vector<int>& weights);  // non-negative, summing above 0

    int Pick(Random& random) const;
    int Size() const { return static_cast<int>(_cumulative.size()); }

private:
    std::vector<uint32_t> _cumulative;
};

}  // namespace slotserver::math
