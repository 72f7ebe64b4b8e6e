#pragma once

#include <string_view>

// The mode names of the spin results, compared exactly.
struct ModeNames {
    static constexpr std::string_view STANDARD = "STANDARD";
    static constexpr std::string_view FREESPINS = "FREESPINS";
    static constexpr std::string_view RESPINS = "RESPINS";
    static constexpr std::string_view BONUS = "BONUS";
};
