#pragma once

namespace engine {
class GameObject;
}
class VikingsBonusGame;

// Lays out the shield-and-rune game over a 1080 x 1920 design area: the
// board's rows with their coefficients, the ten shields, the multiplier and
// the total. The screen starts hidden; the game shows it when it opens.
class VikingsBonusScreen {
public:
    static constexpr int ROWS = 4;
    static constexpr int CELLS = 6;

    static VikingsBonusGame& Build(engine::GameObject& parent);
};
