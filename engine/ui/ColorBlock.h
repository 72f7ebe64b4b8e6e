#pragma once

#include "engine/math/Color.h"

namespace engine {

// The tints a control multiplies into its target graphic's colour per state,
// and the light laid over it while a mouse hovers over it.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::White();
    Color highlightedLight = Color::White().WithAlpha(0.14f);
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
