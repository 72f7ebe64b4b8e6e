#pragma once

#include "game/scenes/SceneOptions.h"

namespace engine {
class Engine;
}

// Registers every scene and template of the game with the engine.
class GameScenes {
public:
    static void Register(engine::Engine& engine, const SceneOptions& options);
};
