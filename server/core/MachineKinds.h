#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace slotserver {

// The machine kinds the game knows, in the order of their numbers (AFRICA 0 ...).
inline constexpr std::array<std::string_view, 5> MACHINE_KINDS = {"AFRICA", "VIKINGS", "SISTERS", "CARNIVAL",
                                                                  "HEAVENHELL"};

inline bool IsMachineKind(std::string_view name) {
    return std::find(MACHINE_KINDS.begin(), MACHINE_KINDS.end(), name) != MACHINE_KINDS.end();
}

}  // namespace slotserver
