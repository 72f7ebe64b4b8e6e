#pragma once

#include <string>
#include <vector>

#include "game/foundation/Sound.h"

// Which of the engine's synthesised clips plays for each identifier.
struct SoundClip {
    Sound sound;
    std::string audioClip;
};

struct MusicClip {
    Music sound;
    std::string audioClip;
};

struct AudioData {
    std::vector<SoundClip> soundClips;
    std::vector<MusicClip> music;

    // The game's clips: one effect per identifier (RunBonus included, though
    // nothing plays it) and the lobby loop as the background music.
    static AudioData Default();
};
