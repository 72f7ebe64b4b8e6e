#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/routines/Routine.h"
#include "engine/text/Text.h"

class BonusGame;
struct SpinResult;
namespace engine {
class Graphic;
}

// What the themed bonus games' screens share: laying out their pieces, the
// count-up of a total, fades and shakes, and the common end of a game (the
// machine reopened, the bonus-win popup, then OnClose).
class BonusScreenKit {
public:
    // The spin that started the bonus game; none before any.
    static const SpinResult* Result();
    // The bet the server played the game at: appliedBet, else the spin's bet.
    static int PlayedBet(const SpinResult& result);

    // An outlined caption in a rect given by its top-left corner.
    static engine::Text& Caption(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                                 const std::string& text, int size, engine::Color color = engine::Color::White());
    // An object placed by its centre, so that it scales and turns about it.
    static engine::GameObject& Centred(engine::GameObject& parent, const std::string& name, engine::Vec2 centre,
                                       engine::Vec2 size);

    // The centre of an object's rect on the canvas, whatever its pivot.
    static engine::Vec2 WorldCentre(const engine::GameObject& object);

    // Counts the text from one value to another (empty at 0); run it as a routine of the game.
    static engine::Routine CountUp(engine::Ref<engine::Text> text, std::int64_t from, std::int64_t to, float seconds);
    static void Fade(engine::Graphic& graphic, engine::Color to, float seconds, float delay = 0);
    // The bounce of a counter that has just changed.
    static void Shake(engine::GameObject& object);

    // Hides the machine's reels and controls under the game's screen.
    static void HideMachine();
    // Raises the machine's shown win by the server's bonusWin when the game
    // does not return to standard spins (free spins follow and count it).
    static void RaiseShownWin();
    // Reopens the machine and queues the bonus-win popup; at its end the game
    // is no longer active and raises OnClose, which credits the server's
    // bonusWin. Without a machine screen the game closes at once.
    static void Finish(BonusGame& game);
};
