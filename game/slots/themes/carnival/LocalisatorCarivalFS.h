#pragma once

#include <string>

#include "game/foundation/LocalizationUIText.h"

// The free-spin note of the machine: its language text with "{0}" filled
// with the free spins three free-spin icons award (the last entry of the
// slot record's pays of the free-spin icon).
class LocalisatorCarivalFS : public LocalizationUIText {
public:
    void SetText() override;
    // `format` with its "{0}" replaced by `count`.
    static std::string Format(std::string format, int count);
};
