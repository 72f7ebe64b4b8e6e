#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/routines/Routine.h"
#include "engine/text/Text.h"

struct SpinResult;
namespace engine {
class Graphic;
}

// What the themed bonus games' screens share: laying out their pieces, the
// count-up of a total, fades and shakes. A game ends through BonusGame::Finish.
class BonusScreenKit {
public:
    // The spin that started the bonus game; none before any.
    static const SpinResult* Result();

    // An outlined caption in a rect given by its top-left corner.
    static engine::Text& Caption(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                                 const std::string& text, int size, engine::Color color = engine::Color::White());
    // An object placed by its centre, so that it scales and turns about it.
    static engine::GameObject& Centred(engine::GameObject& parent, const std::string& name, engine::Vec2 centre,
                                       engine::Vec2 size);

    // On a canvas of another shape than the design area the screen's backdrop
    // goes on beyond it, so the machine does not show round the game: `top`
    // above, `bottom` below and the gradient between them at the sides.
    static void CoverBeyond(engine::GameObject& screen, engine::Color top, engine::Color bottom);

    // The centre of an object's rect on the canvas, whatever its pivot.
    static engine::Vec2 WorldCentre(const engine::GameObject& object);

    // Counts the text from one value to another (empty at 0); run it as a routine of the game.
    static engine::Routine CountUp(engine::Ref<engine::Text> text, std::int64_t from, std::int64_t to, float seconds);
    static void Fade(engine::Graphic& graphic, engine::Color to, float seconds, float delay = 0);
    // The bounce of a counter that has just changed.
    static void Shake(engine::GameObject& object);
};
