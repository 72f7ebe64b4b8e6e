#pragma once

#include <optional>

// The masks behind the buttons of the mask game, by the server's numbers.
enum class TypeMask { WILD = 0, MORETTA = 1, BAUTA = 2 };

// The mask a server number names; none for any other number.
inline std::optional<TypeMask> MaskOf(int value) {
    if (value < 0 || value > 2) return std::nullopt;
    return static_cast<TypeMask>(value);
}
