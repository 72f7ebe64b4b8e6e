#pragma once

#include <memory>

#include "engine/audio/ClipLibrary.h"

// The game's synthesised effects and music, made once per process on first
// use (about 0.16 s on the development machine; see bench/audio_bench). Safe
// to call from any thread.
class GameSounds {
public:
    static std::shared_ptr<const engine::ClipLibrary> Library();
};
