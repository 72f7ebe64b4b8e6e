/*
 * Reads a wrapping window out of a strip: with 5 ids, offset 4 and count 3 give entries 4, 0 and
 * 1.
 */
#include "game/slots/core/ReelStrip.h"

std::vector<int> ReelStrip::Window(const std::vector<int>& strip, int offset, std::size_t count, const Pick& pick,
                                   bool* outside) {
    std::vector<int> ids;
    const bool inside = offset >= 0 && static_cast<std::size_t>(offset) < strip.size();
    // Set before the empty check, so an empty strip counts as outside too.
    if (outside) *outside = !inside;
    if (strip.empty()) return ids;
    std::size_t at = inside ? static_cast<std::size_t>(offset) : pick(strip.size()) % strip.size();
    ids.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        ids.push_back(strip[at]);
        at = (at + 1) % strip.size();
    }
    return ids;
}
