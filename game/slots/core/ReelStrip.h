#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// One reel's strip of icon ids, read from a stop offset onwards.
class ReelStrip {
public:
    // Uniform in [0, count).
    using Pick = std::function<std::size_t(std::size_t count)>;

    // `count` ids from `offset`, wrapping past the strip's end. An offset
    // outside the strip (negative, or at or past its end) starts at a random
    // entry instead; `outside` tells the caller so. Empty for an empty strip.
    static std::vector<int> Window(const std::vector<int>& strip, int offset, std::size_t count, const Pick& pick,
                                   bool* outside = nullptr);
};
