#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's sound effects, each made by the synthesiser and each distinct:
// chimes, clicks, whooshes, fanfares, coin ticks, reel stops, drums.
class SoundRecipes {
public:
    static std::vector<AudioClip> Effects();
};

}  // namespace engine
