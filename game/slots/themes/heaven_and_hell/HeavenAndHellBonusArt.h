#pragma once

#include <memory>

#include "engine/math/Vec2.h"

namespace engine {
class Sprite;
}

// The wheel game's pictures, drawn once each: the sky over the flames with
// the wheels' still glow, the
// three wheels, their pendulums, banners and pointers, the sectors' mark and
// the sparks of the flip.
class HeavenAndHellBonusArt {
public:
    enum class Side { NEUTRAL, ANGEL, DEMON };

    static constexpr int WHEEL_PIXELS = 820;
    // Where the backdrop draws the still glow and edge of the wheels.
    static constexpr engine::Vec2 WHEEL_CENTRE{540, 930};
    static constexpr int SECTORS = 12;
    // A sector's slice, 30 degrees of the wheel with its rim, apex at the
    // middle of its bottom edge.
    static constexpr int SLICE_WIDTH = 226;

    static std::shared_ptr<engine::Sprite> Backdrop();
    // A wheel is drawn a slice per sector, light and dark in turn: the
    // renderer turns pictures of that size, not one of the whole wheel.
    static std::shared_ptr<engine::Sprite> Slice(Side side, bool light);
    // Hangs from the middle of its top edge.
    static std::shared_ptr<engine::Sprite> Pendulum(Side side);
    static std::shared_ptr<engine::Sprite> Banner(Side side);
    static std::shared_ptr<engine::Sprite> Arrow(Side side);
    static std::shared_ptr<engine::Sprite> Mark(Side side);
    static std::shared_ptr<engine::Sprite> Spark();
};
