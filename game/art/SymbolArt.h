#pragma once

#include <memory>
#include <vector>

#include "engine/art/Palette.h"
#include "engine/math/Color.h"
#include "game/art/SymbolDescription.h"
#include "game/art/Theme.h"

namespace engine {
class Sprite;
}

// The symbol catalogue of the five themes. Every theme has the same icon
// ids: 1 and 2 the tall characters, 3 to 7 the themed pictures, 8 to 12 the
// letters 10 J Q K A, 55 free spins, 77 bonus, 99 wild. Sprites are drawn
// once per theme, id and size.
class SymbolArt {
public:
    static const std::vector<int>& IconIds();
    static bool Has(int id);
    // A letter card for an id outside the catalogue.
    static SymbolDescription Describe(Theme theme, int id);

    // A backdrop (an opaque colour, say the reel's) fills the card's corners:
    // an opaque sprite draws several times faster than a see-through one.
    static std::shared_ptr<engine::Sprite> Card(Theme theme, int id, int size,
                                                engine::Color backdrop = engine::Color::Clear());
    // The full-height picture of a character (ids 1 and 2) over `rows` cells,
    // meant to be shown by a vertical fill as a run of rows grows.
    static std::shared_ptr<engine::Sprite> TallPicture(Theme theme, int id, int width, int rows,
                                                       engine::Color backdrop = engine::Color::Clear());
    // Uncached drawing of any description in any palette.
    static std::shared_ptr<engine::Sprite> Draw(const engine::Palette& palette, const SymbolDescription& symbol,
                                                int width, int height, engine::Color backdrop = engine::Color::Clear());
};
