#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

// Insets, in pixels, that nine-slice drawing keeps unscaled at the edges.
struct SliceBorder {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

// Pixels that graphics draw: an ARGB surface kept on the CPU (the art kit and
// text make them, alpha hit tests read them). A renderer uploads a sprite to
// a texture the first time it draws it and drops that texture once the sprite
// is gone, so sprites do not depend on any one renderer.
class Sprite {
public:
    // The surface, converted to ARGB8888 when it is not; a 1 x 1 clear sprite
    // without one.
    explicit Sprite(SurfaceHandle surface, SliceBorder border = {});

    // Scaled drawing filters linearly; small sprites drawn in great numbers
    // (particles) read better per millisecond with the nearest pixel.
    bool smoothScaling = true;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    static std::shared_ptr<Sprite> SolidColor(int width, int height, Color color);

    int Width() const;
    int Height() const;
    const SliceBorder& Border() const { return _border; }
    SDL_Surface* Surface() const { return _surface.get(); }
    // Every pixel fully opaque: drawn without blending, which is much faster.
    bool IsOpaque() const { return _opaque; }
    // Opacity 0..1 of the pixel at (x, y); 0 outside the sprite.
    float AlphaAt(int x, int y) const;

    // Expires with the sprite: lets a renderer tell a live sprite from a new
    // one that happens to reuse a freed address.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }
    // Unique for the run, never reused: a frame's fingerprint tells sprites
    // apart by it.
    std::uint64_t Id() const { return _id; }

private:
    SurfaceHandle _surface;
    SliceBorder _border;
    bool _opaque;
    std::shared_ptr<const void> _lifetime;
    std::uint64_t _id;
};

}  // namespace engine
