/*
 * Divides a row range into nearly equal bands, starts a task for each band but the first, and
 * works on that one in the calling thread before waiting for the rest.
 */
#include "engine/art/RowBands.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace engine {

void RowBands::Run(int first, int end, int width, const std::function<void(int first, int end)>& rows) {
    const int count = end - first;
    if (count <= 0) return;
    const long pixels = static_cast<long>(count) * std::max(width, 1);
    // hardware_concurrency() may return 0 when the number is unknown.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int bands = pixels < MIN_PIXELS ? 1 : std::min({MAX_BANDS, cores, count});
    if (bands == 1) {
        rows(first, end);
        return;
    }
    std::vector<std::future<void>> others;
    // Multiplying before dividing leaves no gap or overlap: 10 rows in 4 bands start at 0, 2, 5
    // and 7, and the last ends at 10.
    const auto bandStart = [&](int band) { return first + static_cast<int>(static_cast<long>(count) * band / bands); };
    for (int band = 1; band < bands; ++band) {
        others.push_back(std::async(std::launch::async, rows, bandStart(band), bandStart(band + 1)));
    }
    std::exception_ptr failure;
    try {
        rows(first, bandStart(1));
    } catch (...) {
        failure = std::current_exception();
    }
    // Every band is waited for even after a failure; the first failure in band order is kept.
    for (std::future<void>& band : others) {
        try {
            band.get();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
