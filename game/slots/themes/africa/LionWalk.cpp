/*
 * Reads the two markers into start reels, first steps and a move index. Entry 1 is tested first,
 * so it wins when both have values: true there sends the lion 0 to 1 and the lioness 4 to 3.
 */
#include "game/slots/themes/africa/LionWalk.h"

namespace {
// Entry `index` of the markers as -1 (none), 0 (false) or 1 (true).
int Marker(const std::vector<std::optional<bool>>& rsHolder, std::size_t index) {
    if (index >= rsHolder.size() || !rsHolder[index].has_value()) return -1;
    return rsHolder[index].value() ? 1 : 0;
}
}  // namespace

std::optional<LionWalk::Places> LionWalk::From(const std::vector<std::optional<bool>>& rsHolder) {
    const int r0 = Marker(rsHolder, 0);
    const int r1 = Marker(rsHolder, 1);
    if (r1 == 1) return Places{0, 4, 1, 3, 2};
    if (r1 == 0) return Places{4, 0, 3, 1, 2};
    if (r0 == 1) return Places{1, 3, CENTRE_REEL, CENTRE_REEL, 1};
    if (r0 == 0) return Places{3, 1, CENTRE_REEL, CENTRE_REEL, 1};
    return std::nullopt;
}
