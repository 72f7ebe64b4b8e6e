#pragma once

#include "engine/math/Color.h"

namespace engine {

// The tints a control multiplies into its target graphic's colour per state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
