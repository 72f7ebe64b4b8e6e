#pragma once

#include <array>

// The five looks of the machines' art.
enum class Theme { Savanna, NorthernSea, Seasons, Carnival, HeavenHell };

inline constexpr std::array<Theme, 5> ALL_THEMES{Theme::Savanna, Theme::NorthernSea, Theme::Seasons, Theme::Carnival,
                                                 Theme::HeavenHell};
