#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/text/FontLibrary.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text is set. The fill colour is the drawing graphic's colour.
struct TextStyle {
    int fontSize = 40;  // pixels
    FontFace face = FontFace::Sans;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    float lineSpacing = 1;  // times the font's line height
    bool wrap = true;  // break lines at the rect's width
    int outlineWidth = 0;  // pixels; 0 for none
    Color outlineColor = Color::Black();
    Vec2 shadowOffset;  // pixels; the shadow shows when shadowColor is not clear
    Color shadowColor = Color::Clear();

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
