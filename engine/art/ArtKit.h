#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/art/Palette.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

class Sprite;

// The screen pieces of the art kit, drawn once and cached by their
// parameters. Panels, buttons and frames come nine-sliced so one sprite
// stretches to any size.
class ArtKit {
public:
    // Particle pieces (scaled with the nearest pixel, being drawn by the hundred).
    // White soft dot, tinted by whoever draws it (particles, glows).
    static std::shared_ptr<Sprite> Glow(int diameter);
    // White four-pointed spark.
    static std::shared_ptr<Sprite> Spark(int size);
    static std::shared_ptr<Sprite> Coin(int diameter);
    static std::shared_ptr<Sprite> Panel(const Palette& palette, int corner);
    static std::shared_ptr<Sprite> Button(Color base, int height);
    static std::shared_ptr<Sprite> RoundButton(Color base, int diameter);
    // A hollow rim for reel windows and popups.
    static std::shared_ptr<Sprite> Frame(const Palette& palette, int thickness);
    static std::shared_ptr<Sprite> Bar(Color base, int width, int height);
    // A glowing stroke from one point to another, in a sprite just big enough
    // to hold it; `origin` receives where the sprite's top left goes.
    static std::shared_ptr<Sprite> Line(Vec2 from, Vec2 to, float width, Color color, Vec2& origin);
    static std::shared_ptr<Sprite> Background(const Palette& palette, int width, int height);
    // A prize wheel of coloured sectors with a label in each, first sector at the top.
    static std::shared_ptr<Sprite> Wheel(const std::vector<Color>& sectors, const std::vector<std::string>& labels,
                                         int diameter);
};

}  // namespace engine
