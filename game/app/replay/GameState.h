#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/app/replay/StateHash.h"

namespace engine {
class Engine;
}

// What a player sees of the game at one moment, gathered for the state hash:
// the scene, the player record and bet, the reels of the machine open, the
// windows and popups open, and the machine's feature state.
struct GameState {
    struct Reel {
        std::vector<int> icons;  // the icons in view, top to bottom
        bool spinning = false;
    };

    std::string scene;
    bool sceneLoading = false;

    bool hasPlayer = false;
    std::int64_t balance = 0;
    std::int64_t gems = 0;
    int level = 0;
    std::int64_t experience = 0;
    int bet = 0;

    std::vector<int> offsets;  // the machine's reel offsets
    std::vector<Reel> reels;

    std::vector<std::string> openWindows;  // names of the windows and popups showing
    std::size_t queuedPopups = 0;

    bool machineOpen = false;
    bool spinning = false;
    bool bonusGame = false;
    std::string mode;  // the latest spin's mode
    std::string spinType;  // the latest spin's type (SHORT_MONEY, ...)

    // Reads the running game; creates nothing.
    static GameState Observe(engine::Engine& engine);
    StateHash Hash() const;
};
