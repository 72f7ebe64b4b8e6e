/*
 * Compares generated symbol pictures byte by byte to show that ids and themes can be told apart,
 * and uses the art cache's running count to show that a card is drawn once.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <string>

#include "engine/art/ArtCache.h"
#include "engine/render/Sprite.h"
#include "game/art/SymbolArt.h"
#include "game/art/ThemeArt.h"

using engine::ArtCache;

namespace {

std::string PixelsOf(const engine::Sprite& sprite) {
    const SDL_Surface* surface = sprite.Surface();
    // The length is passed because pixel data may contain zero bytes; pitch is the bytes per row,
    // padding included.
    return {static_cast<const char*>(surface->pixels), static_cast<std::size_t>(surface->pitch * surface->h)};
}

}  // namespace

// None of these cards may be cached before this test, or fewer would be made than expected; the
// next test asks for some of them, so it has to run later.
TEST(SymbolArt, EverySymbolOfEveryThemeIsDrawnDistinctlyAndOnlyOnce) {
    const std::size_t madeBefore = ArtCache::MadeCount();
    for (Theme theme : ALL_THEMES) {
        std::set<std::string> seen;
        for (int id : SymbolArt::IconIds()) {
            const auto card = SymbolArt::Card(theme, id, 48);
            ASSERT_TRUE(card);
            EXPECT_TRUE(seen.insert(PixelsOf(*card)).second)
                << ThemeArt::Of(theme).name << " id " << id << " repeats a card";
            EXPECT_EQ(SymbolArt::Card(theme, id, 48), card);  // cached
        }
    }
    EXPECT_EQ(ArtCache::MadeCount() - madeBefore, ALL_THEMES.size() * SymbolArt::IconIds().size());
}

TEST(SymbolArt, TheSameIdLooksDifferentInEachTheme) {
    for (int id : {1, 3, 8}) {
        std::set<std::string> seen;
        for (Theme theme : ALL_THEMES) seen.insert(PixelsOf(*SymbolArt::Card(theme, id, 48)));
        EXPECT_EQ(seen.size(), ALL_THEMES.size()) << "id " << id;
    }
    // The height is the width times the last argument: 40 * 4 = 160.
    const auto tall = SymbolArt::TallPicture(Theme::Carnival, 1, 40, 4);
    EXPECT_EQ(tall->Width(), 40);
    EXPECT_EQ(tall->Height(), 160);
}
