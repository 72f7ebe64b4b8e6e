#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// The five looks of the art kit.
enum class Theme { Savanna, NorthernSea, Seasons, Carnival, HeavenHell };

inline constexpr std::array<Theme, 5> ALL_THEMES{Theme::Savanna, Theme::NorthernSea, Theme::Seasons, Theme::Carnival,
                                                 Theme::HeavenHell};

// The colours a theme's art is drawn from.
struct Palette {
    Color backgroundTop, backgroundBottom, glow;
    Color cardTop, cardBottom, rim, rimLight;
    Color accent, accentDark, ink;
    std::array<Color, 5> letters;  // 10 J Q K A

    static const Palette& Of(Theme theme);
};

std::string_view ThemeName(Theme theme);

}  // namespace engine
