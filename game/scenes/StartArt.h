#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "game/art/Theme.h"

namespace engine {
class Sprite;
}

// The start-up's generated pictures, each drawn once and kept (ArtCache).
// Backgrounds are drawn small and stretched: a smooth gradient loses nothing.
class StartArt {
public:
    // The casino night behind the logo: a deep gradient with a soft glow and sparkles.
    static std::shared_ptr<engine::Sprite> StartBackground();
    // A theme's own backdrop, for the placeholder scenes and the loading screen.
    static std::shared_ptr<engine::Sprite> ThemeBackground(Theme theme);
    // A rounded panel with a rim, stretched by nine-slice.
    static std::shared_ptr<engine::Sprite> Panel(engine::Color top, engine::Color bottom, engine::Color rim);
    // The bar's track and its fill, both sliced so any width keeps round ends.
    static std::shared_ptr<engine::Sprite> BarTrack();
    static std::shared_ptr<engine::Sprite> BarFill(engine::Color from, engine::Color to);
    // The theme of a machine scene ("AFRICA" is the savanna); Savanna for any other name.
    static Theme ThemeOf(const std::string& sceneName);
    // A flat dimmer behind windows.
    static std::shared_ptr<engine::Sprite> Dimmer();
};
