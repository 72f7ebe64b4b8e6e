#pragma once

#include <functional>

namespace engine {

// Splits the rows of a large picture into bands worked on side by side, one
// thread a band; a small one is worked on by the caller alone. Each row must
// depend only on itself, so that the result is the same either way.
class RowBands {
public:
    // A picture with fewer pixels than this is not worth a thread.
    static constexpr long MIN_PIXELS = 1L << 18;
    static constexpr int MAX_BANDS = 4;

    // Calls `rows(first, end)` for bands of the rows [first, end) and returns
    // when all are done; an exception of a band is thrown on after the others end.
    static void Run(int first, int end, int width, const std::function<void(int first, int end)>& rows);
};

}  // namespace engine
