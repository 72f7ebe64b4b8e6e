#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

// The game's sound effects, each made by the synthesiser and each distinct:
// chimes, clicks, whooshes, fanfares, coin ticks, reel stops, drums.
class SoundRecipes {
public:
    static std::vector<engine::AudioClip> Effects();
};
