#pragma once

#include <memory>

namespace engine {
class Sprite;
}

// The pictures of the shield-and-rune game, drawn once and cached: the
// fjord at night behind the board, the ten painted shields each carrying its
// rune, the runes alone, the board's stones and the longship.
class VikingsBonusArt {
public:
    static constexpr int RUNES = 10;

    static std::shared_ptr<engine::Sprite> Backdrop();
    static std::shared_ptr<engine::Sprite> Shield(int rune, int size);
    // The rune in white, to be tinted.
    static std::shared_ptr<engine::Sprite> Rune(int rune, int size);
    static std::shared_ptr<engine::Sprite> Stone(int size);
    static std::shared_ptr<engine::Sprite> Longship(int width, int height);
};
