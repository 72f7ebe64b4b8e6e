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
    // The width of a sector's 30 degrees at the rim.
    static constexpr int SLICE_WIDTH = 226;

    static std::shared_ptr<engine::Sprite> Backdrop();
    // The whole wheel, its sectors light and dark in turn, drawn resampled as it turns.
    static std::shared_ptr<engine::Sprite> Wheel(Side side);
    // Hangs from the middle of its top edge.
    static std::shared_ptr<engine::Sprite> Pendulum(Side side);
    static std::shared_ptr<engine::Sprite> Banner(Side side);
    static std::shared_ptr<engine::Sprite> Arrow(Side side);
    static std::shared_ptr<engine::Sprite> Mark(Side side);
    static std::shared_ptr<engine::Sprite> Spark();
};
