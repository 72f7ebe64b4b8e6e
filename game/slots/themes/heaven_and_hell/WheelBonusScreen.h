#pragma once

namespace engine {
class GameObject;
}
class SlotsHeavenAndHellBonusGame;

// Lays out the wheel game's screen in the 1080 x 1920 design area: the sky
// and the flames, the banners, the total, the three wheels with twelve
// sectors each, the pendulums and their push buttons, and the spin button on
// the wheel's hub. The game object, "WheelBonusGame", starts hidden.
class WheelBonusScreen {
public:
    static SlotsHeavenAndHellBonusGame& Build(engine::GameObject& design);
};
