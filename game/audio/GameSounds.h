#pragma once

#include "engine/audio/ClipLibrary.h"

// The game's synthesised effects and music, made once per process on first
// use (about 0.16 s on the development machine; see bench/audio_bench).
class GameSounds {
public:
    static const engine::ClipLibrary& Library();
};
