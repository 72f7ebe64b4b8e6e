#pragma once

#include <memory>

namespace engine {
class Sprite;
}

// The pictures of the shield-and-rune game, drawn once and cached: the
// fjord at night behind the board, the ten painted shields each carrying its
// rune, the runes alone, and the oak board with its stones.
class VikingsBonusArt {
public:
    static constexpr int RUNES = 10;

    static std::shared_ptr<engine::Sprite> Backdrop();
    static std::shared_ptr<engine::Sprite> Shield(int rune, int size);
    // The rune in white, to be tinted.
    static std::shared_ptr<engine::Sprite> Rune(int rune, int size);
    static std::shared_ptr<engine::Sprite> Stone(int size);
    // The oak board the rows of stones are set in, with its iron rim.
    static std::shared_ptr<engine::Sprite> Board(int width, int height);
};
