/*
 * Names the art themes and gives the one each machine kind is drawn in.
 */
#pragma once

#include <array>

#include "game/net/records/SlotsType.h"

// The five looks of the machines' art, one a machine kind.
enum class Theme { Savanna, NorthernSea, Seasons, Carnival, HeavenHell };

constexpr Theme ThemeOf(SlotsType type) {
    switch (type) {
        case SlotsType::VIKINGS:
            return Theme::NorthernSea;
        case SlotsType::SISTERS:
            return Theme::Seasons;
        case SlotsType::CARNIVAL:
            return Theme::Carnival;
        case SlotsType::HEAVENHELL:
            return Theme::HeavenHell;
        case SlotsType::AFRICA:
            // Leaves the switch for the final return, which also answers for a value outside the
            // enumeration. Without a default label, compilers can warn about a kind that has no
            // case.
            break;
    }
    return Theme::Savanna;
}

inline constexpr std::array<Theme, 5> ALL_THEMES{Theme::Savanna, Theme::NorthernSea, Theme::Seasons, Theme::Carnival,
                                                 Theme::HeavenHell};
