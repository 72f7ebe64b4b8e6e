#include "server/math/ReelSet.h"

namespace slotserver::math {

ReelSet::ReelSet(const ReelStrips& strips, const std::vector<int>& rows) : _reelCount(static_cast<int>(rows.size()))
{
    for (int reel = 0; reel < _reelCount; ++reel) {
        const Strip& strip = strips[reel];
        _rows[reel] = rows[reel];
        _lengths[reel] = static_cast<uint32_t>(strip.size());
        auto& unrolled = _unrolled[reel];
        for (size_t i = 0; i < strip.size() + static_cast<size_t>(rows[reel]); ++i) {
            unrolled.push_back(static_cast<uint8_t>(strip[i % strip.size()]));
        }
    }
}

void ReelSet::Spin(Random& random, View& view) const
{
    std::array<uint16_t, MAX_REELS> offsets{};
    for (int reel = 0; reel < _reelCount; ++reel) {
        offsets[reel] = static_cast<uint16_t>(random.Below(_lengths[reel]));
    }
    Stop(offsets, view);
}

void ReelSet::Stop(const std::array<uint16_t, MAX_REELS>& offsets, View& view) const
{
    view.offsets = offsets;
    for (int reel = 0; reel < _reelCount; ++reel) {
        const uint8_t* from = _unrolled[reel].data() + offsets[reel];
        for (int row = 0; row < _rows[reel]; ++row) {
            view.cells[View::Cell(reel, row)] = from[row];
        }
    }
}

} // namespace slotserver::math
