#pragma once

namespace engine {
class GameObject;
}
class CarnivalBonusGame;

// Lays out the mask game's screen in the 1080 x 1920 design area: the
// banner, the taps and total counters, the board of twelve buttons, the tray
// with its stone, and the trails, sparkles and labels that fly between them.
// The game object, "CarnivalBonusGame", starts hidden.
class CarnivalBonusScreen {
public:
    static constexpr int BUTTONS = 12;
    static CarnivalBonusGame& Build(engine::GameObject& design);
};
