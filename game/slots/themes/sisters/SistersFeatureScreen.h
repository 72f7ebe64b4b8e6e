#pragma once

namespace engine {
class GameObject;
}
class SistersLampAnimation;
class WinterFreespin;

// Lays out the Sisters' features over a 1080 x 1920 design area: the
// free-spin wheel (hidden until it is due), the row of five lamps above
// the reels, and the season wild.
class SistersFeatureScreen {
public:
    static constexpr int SECTORS = 8;
    static constexpr int LAMPS = 5;

    static WinterFreespin& BuildWheel(engine::GameObject& parent);
    static constexpr float LAMP = 150;
    static constexpr float LAMP_SPACING = 190;

    // Five lamps of `size` pixels, `spacing` apart, centred on the design area.
    static SistersLampAnimation& BuildLamps(engine::GameObject& parent, float top, float size = LAMP,
                                            float spacing = LAMP_SPACING);
    // Makes a wild icon take the season's picture when it is created.
    static void DressWild(engine::GameObject& icon, int pixels);
};
