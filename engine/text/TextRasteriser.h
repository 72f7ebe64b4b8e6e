#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Sets text into pixels: line breaks at '\n', word wrapping at a width,
// alignment of the lines within the block, outline and drop shadow.
class TextRasteriser {
public:
    // The lines the text falls into; wrapWidth <= 0 breaks only at '\n'. A
    // word wider than the width keeps a line of its own.
    static std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, float wrapWidth);
    // Size of the block in pixels, decorations included; zero when the font is missing.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float wrapWidth);
    // The lines the text is set in.
    static int LineCount(std::string_view text, const TextStyle& style, float wrapWidth);
    // A new ARGB surface with the text in `fill`, or nullptr for empty text
    // or a missing font.
    static SurfaceHandle Rasterise(std::string_view text, const TextStyle& style, Color fill, float wrapWidth);
    // Composites src over dst (both ARGB, straight alpha) at (x, y), scaled by opacity.
    static void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, float opacity = 1);
};

}  // namespace engine
