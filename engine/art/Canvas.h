#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/art/Paint.h"
#include "engine/art/Path.h"
#include "engine/render/Sprite.h"
#include "engine/text/FontLibrary.h"

namespace engine {

// A pixel buffer that the art kit draws into once, then turns into a sprite:
// anti-aliased shapes (non-zero fill, four sub-rows a pixel row with exact
// horizontal coverage), gradients and DejaVu glyphs, composited source-over.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    Vec2 Centre() const { return Size() * 0.5f; }

    void Fill(const Path& path, const Paint& paint);
    void Fill(const Contour& contour, const Paint& paint) { Fill(Path(contour), paint); }
    void Clear(Color color);
    // A line of text centred on a point, `height` pixels from its top ink to
    // its bottom ink (the font is sized to match), optionally outlined.
    // False when the font lacks a glyph of the text or is missing.
    bool Glyphs(std::string_view text, Vec2 centre, float height, FontFace face, const Paint& paint, int outline = 0,
                Color outlineColor = Color::Black());

    // The pixel at (x, y), straight alpha.
    Color At(int x, int y) const;
    std::shared_ptr<Sprite> ToSprite(SliceBorder border = {}) const;

private:
    // Premultiplied: source-over is then src + dst * (1 - src alpha).
    struct Pixel {
        float r = 0, g = 0, b = 0, a = 0;
    };

    void Blend(int x, int y, Color color, float coverage);
    void StampSurface(struct SDL_Surface* glyphs, int left, int top, const Paint& paint, Color tint, bool usePaint);

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace engine
