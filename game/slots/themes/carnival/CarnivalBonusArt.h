#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "game/slots/themes/carnival/BottomPanel.h"
#include "game/slots/themes/carnival/TypeMask.h"

namespace engine {
class Sprite;
}

// The mask game's pictures, drawn once each: the carnival night with the
// title's ribbon and the board's felt, the face-down button, the three mask faces and their tray glows,
// the tray's backgrounds and its stone, and a sparkle for the trails.
class CarnivalBonusArt {
public:
    // Where the backdrop draws the title's ribbon and the board's felt.
    static constexpr engine::Vec2 BANNER_AT{40, 90};
    static constexpr engine::Rect BOARD_FRAME{{40, 560}, {1000, 800}};

    // The backdrop's night, from its top edge to its bottom edge.
    static constexpr engine::Color BACKDROP_TOP = engine::Color::Rgb(0x2A0845);
    static constexpr engine::Color BACKDROP_BOTTOM = engine::Color::Rgb(0x0C0018);
    static std::shared_ptr<engine::Sprite> Backdrop();
    static std::shared_ptr<engine::Sprite> ButtonBack();
    static std::shared_ptr<engine::Sprite> Face(TypeMask mask);
    static std::shared_ptr<engine::Sprite> Glow(TypeMask mask);
    // Mirrored, the colours run from right to left.
    static std::shared_ptr<engine::Sprite> TrayBack(BottomPanel::Back back, bool mirrored);
    static std::shared_ptr<engine::Sprite> Stone();
    static std::shared_ptr<engine::Sprite> StoneGlow();
    static std::shared_ptr<engine::Sprite> Sparkle();
};
