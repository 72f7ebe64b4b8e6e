#pragma once

#include <cstdint>

namespace engine {

// One tween of a TweenManager: its pool slot and the slot's generation when
// the tween was made. The slot's generation moves on when the tween ends, so
// an old id never reaches a newer tween in the same slot.
struct TweenId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no tween
    bool operator==(const TweenId&) const = default;
};

}  // namespace engine
