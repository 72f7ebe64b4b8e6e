#pragma once

#include <array>
#include <string_view>

#include "engine/art/Palette.h"
#include "game/art/SymbolDescription.h"
#include "game/art/Theme.h"

// What a theme's symbols are drawn from: its palette, the colours of the
// letters 10 J Q K A and the motifs of icon ids 1 to 7 (the two characters,
// then the five pictures).
struct ThemeArt {
    std::string_view name;
    engine::Palette palette;
    std::array<engine::Color, 5> letters;
    std::array<Motif, 7> pictures;

    static const ThemeArt& Of(Theme theme);
};
