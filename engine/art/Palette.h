#pragma once

#include "engine/math/Color.h"

namespace engine {

// The colours a look's art is drawn from: the backdrop, the cards, their
// rims, an accent and the ink.
struct Palette {
    Color backgroundTop, backgroundBottom, glow;
    Color cardTop, cardBottom, rim, rimLight;
    Color accent, accentDark, ink;
};

}  // namespace engine
