/*
 * Compares two state hashes part by part, and writes 64-bit values as fixed-width hexadecimal text
 * and reads them back.
 */
#include "game/app/replay/StateHash.h"

#include <charconv>
#include <cstdio>

std::optional<StateHash::Part> StateHash::FirstDifference(const StateHash& other) const {
    for (std::size_t part = 0; part < PART_COUNT; ++part) {
        if (parts[part] != other.parts[part]) return static_cast<Part>(part);
    }
    return std::nullopt;
}

std::string StateHash::Hex(std::uint64_t value) {
    // Sixteen digits and the closing zero: 255 becomes 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::optional<std::uint64_t> StateHash::ParseHex(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Parsing stops at the first character that is no hex digit, so the end check refuses "12g".
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
