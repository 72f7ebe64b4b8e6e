#pragma once

#include <memory>

namespace engine {
class Sprite;
}

// The pictures of the Sisters' features, drawn once and cached: the
// free-spin wheel with sectors alternating summer and winter, its arrow, the
// lamps unlit and their light, the season wilds and the season skies.
class SistersFeatureArt {
public:
    static std::shared_ptr<engine::Sprite> Wheel(int sectors, int size);
    // Points up from the picture's centre, where it turns.
    static std::shared_ptr<engine::Sprite> Arrow(int width, int height);
    static std::shared_ptr<engine::Sprite> Lamp(int size);
    static std::shared_ptr<engine::Sprite> LampLight(int size);
    static std::shared_ptr<engine::Sprite> SeasonWild(bool summer, int size);
    static std::shared_ptr<engine::Sprite> SeasonBackdrop(bool summer);
};
