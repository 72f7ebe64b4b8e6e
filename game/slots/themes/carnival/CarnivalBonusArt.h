#pragma once

#include <memory>

#include "game/slots/themes/carnival/BottomPanel.h"
#include "game/slots/themes/carnival/TypeMask.h"

namespace engine {
class Sprite;
}

// The mask game's pictures, drawn once each: the carnival night behind the
// board, the face-down button, the three mask faces and their tray glows,
// the tray's backgrounds and its stone, and a sparkle for the trails.
class CarnivalBonusArt {
public:
    static std::shared_ptr<engine::Sprite> Backdrop();
    static std::shared_ptr<engine::Sprite> ButtonBack();
    static std::shared_ptr<engine::Sprite> Face(TypeMask mask);
    static std::shared_ptr<engine::Sprite> Glow(TypeMask mask);
    static std::shared_ptr<engine::Sprite> TrayBack(BottomPanel::Back back);
    static std::shared_ptr<engine::Sprite> Stone();
    static std::shared_ptr<engine::Sprite> StoneGlow();
    static std::shared_ptr<engine::Sprite> Sparkle();
    static std::shared_ptr<engine::Sprite> Banner();
};
