#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The digest of a moment of play, part by part, so that a replay that
// differs can say which part of the state went another way.
struct StateHash {
    enum Part : std::size_t { SCENE, PLAYER, REELS, POPUPS, FEATURE, PART_COUNT };
    static constexpr std::array<std::string_view, PART_COUNT> PART_NAMES{"scene", "player", "reels", "popups",
                                                                         "feature"};

    std::array<std::uint64_t, PART_COUNT> parts{};

    bool operator==(const StateHash&) const = default;
    // The first part, in PART_NAMES' order, that is not the same in `other`.
    std::optional<Part> FirstDifference(const StateHash& other) const;

    static std::string Hex(std::uint64_t value);
    static std::optional<std::uint64_t> ParseHex(std::string_view text);
};
