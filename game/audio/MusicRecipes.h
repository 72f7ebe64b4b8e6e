#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

// Looping background music: one for the lobby and one per machine theme
// (savanna, northern sea, seasons, carnival, heaven and hell), each its own
// tempo, metre, harmony, timbres and drum pattern.
class MusicRecipes {
public:
    static std::vector<engine::AudioClip> Loops();
};
