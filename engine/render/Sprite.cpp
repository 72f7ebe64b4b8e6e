/*
 * Keeps a sprite's pixels in one ARGB8888 surface and answers size and opacity queries from it.
 * The constructor passes the incoming surface through a conversion step that falls back to a
 * single pixel, then scans the result once for transparency and draws a fresh id from a
 * process-wide counter. Solid sprites fill a new surface and go through that same constructor. The
 * pixel readers rely on the converted layout of four bytes per pixel with alpha on top.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "engine/log/Log.h"

namespace engine {

namespace {

SurfaceHandle OnePixel() {
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Takes ownership and hands the same surface back when the format already matches. Otherwise the
// source is freed on return and the converted copy takes its place.
SurfaceHandle ToArgb(SurfaceHandle surface) {
    if (!surface) return OnePixel();
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SurfaceHandle converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) {
        Log::Error(std::string("Sprite: cannot convert surface: ") + SDL_GetError());
        return OnePixel();
    }
    return converted;
}

bool AllOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, which counts bytes and may exceed width * 4 because of
        // padding.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // Alpha is the top byte: 0xFF102030 >> 24 gives 0xFF and passes, 0x80102030 gives 0x80
            // and ends the scan.
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough, since only the uniqueness of the number matters and no other data
    // is published with it.
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// Members initialize in their declared order, so _surface must stay declared before _opaque, whose
// scan reads the converted pixels.
Sprite::Sprite(SurfaceHandle surface, SliceBorder border)
    : _surface(ToArgb(std::move(surface))),
      _border(border),
      _opaque(AllOpaque(_surface.get())),
      _lifetime(std::make_shared<char>()),
      _id(NextId()) {
    SDL_SetSurfaceBlendMode(_surface.get(), SDL_BLENDMODE_BLEND);
}

std::shared_ptr<Sprite> Sprite::SolidColor(int width, int height, Color color) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Error("Sprite: cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                   " sprite: " + SDL_GetError());
        return std::make_shared<Sprite>(nullptr);
    }
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                             Color::ToByte(color.a)));
    return std::make_shared<Sprite>(std::move(surface));
}

int Sprite::Width() const { return _surface->w; }

int Sprite::Height() const { return _surface->h; }

float Sprite::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return 0;
    const auto* row = static_cast<const std::uint8_t*>(_surface->pixels) + y * _surface->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    // An alpha byte of 128 yields 128 / 255, about 0.502.
    return static_cast<float>(pixel >> 24) / 255.0f;
}

}  // namespace engine
