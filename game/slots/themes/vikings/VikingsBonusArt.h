#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

// The pictures of the shield-and-rune game, drawn once and cached: the
// fjord at night behind the board, the ten painted shields each carrying its
// rune, the runes alone, and the oak board with its stones.
class VikingsBonusArt {
public:
    static constexpr int RUNES = 10;
    // The backdrop's colours at its top and its bottom.
    static constexpr engine::Color SKY_TOP = engine::Color::Rgb(0x0B1E3A);
    static constexpr engine::Color SEA_BOTTOM = engine::Color::Rgb(0x010509);

    static std::shared_ptr<engine::Sprite> Backdrop();
    // A thin strip of the backdrop's sky and sea, to be stretched beside it.
    static std::shared_ptr<engine::Sprite> NightColumn();
    static std::shared_ptr<engine::Sprite> Shield(int rune, int size);
    // The rune in white, to be tinted.
    static std::shared_ptr<engine::Sprite> Rune(int rune, int size);
    static std::shared_ptr<engine::Sprite> Stone(int size);
    // The oak board the rows of stones are set in, with its iron rim.
    static std::shared_ptr<engine::Sprite> Board(int width, int height);
};
