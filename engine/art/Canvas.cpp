/*
 * Rasterises shapes and text into a float pixel buffer and converts the result to a sprite. Fill
 * turns a path into coverage per pixel, and Glyphs takes coverage from the alpha of text rendered
 * by SDL_ttf; both end in Blend, which composites over what is already there, so the order of
 * drawing calls matters. Pixels are stored premultiplied, and At undoes that for ToSprite, which
 * copies the drawing and leaves the canvas unchanged.
 */
#include "engine/art/Canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

namespace {

constexpr int SUB_ROWS = 4;

// Where an edge meets a sample line: winding is +1 for an edge going down the canvas and -1 for
// one going up.
struct Crossing {
    float x;
    int winding;
};

// Ink box of a glyph surface: the rows and columns holding any alpha.
SDL_Rect InkBox(SDL_Surface* surface) {
    // The limits start inside out so the first inked pixel sets all four; right stays -1 if there
    // is none.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // The top byte is alpha. Values below 8 of 255 are too faint to count as ink and would
            // widen the box.
            if ((row[x] >> 24) < 8) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The text is copied because a string_view need not end in a null. The conversion guarantees
// 32-bit pixels with alpha in the top byte, which InkBox and StampSurface rely on.
SurfaceHandle RenderGlyphs(TTF_Font* font, std::string_view text) {
    const SurfaceHandle rendered(TTF_RenderUTF8_Blended(font, std::string(text).c_str(), {255, 255, 255, 255}));
    if (!rendered) return nullptr;
    return SurfaceHandle(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty. _pixels is sized from the two clamped
// fields, so it must stay declared after them.
Canvas::Canvas(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)), _pixels(static_cast<std::size_t>(_width) * _height) {}

void Canvas::Clear(Color color) {
    for (Pixel& pixel : _pixels) pixel = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// The caller must keep x and y inside the canvas, as nothing is checked here. Coverage is capped
// because summed spans can pass 1. Opaque white at coverage 0.5 on an empty pixel stores 0.5 in
// all four channels.
void Canvas::Blend(int x, int y, Color color, float coverage) {
    const float a = color.a * std::min(coverage, 1.0f);
    if (a <= 0) return;
    Pixel& dst = _pixels[static_cast<std::size_t>(y) * _width + x];
    const float keep = 1 - a;
    dst = {color.r * a + dst.r * keep, color.g * a + dst.g * keep, color.b * a + dst.b * keep, a + dst.a * keep};
}

void Canvas::Fill(const Path& path, const Paint& paint) {
    // The limits start inside out, so a path without points fails the range test below and draws
    // nothing.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Contour& contour : path.Contours()) {
        for (const Vec2& p : contour) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1) return;

    std::vector<float> cover(static_cast<std::size_t>(x1 - x0 + 2));
    std::vector<Crossing> crossings;
    // Adds one horizontal span to the row's coverage, with partial pixels at both ends. A span
    // from 2.25 to 5.5 at weight 0.25 adds 0.1875 to pixel 2, 0.25 to pixels 3 and 4, and 0.125 to
    // pixel 5.
    const auto addSpan = [&](float a, float b, float weight) {
        a = std::clamp(a, static_cast<float>(x0), static_cast<float>(x1 + 1));
        b = std::clamp(b, static_cast<float>(x0), static_cast<float>(x1 + 1));
        if (b <= a) return;
        const int ia = static_cast<int>(a), ib = static_cast<int>(b);
        if (ia == ib) {
            cover[ia - x0] += (b - a) * weight;
            return;
        }
        cover[ia - x0] += (static_cast<float>(ia + 1) - a) * weight;
        for (int i = ia + 1; i < ib; ++i) cover[i - x0] += weight;
        // A span clamped to the right limit ends at x1 + 1, one past the last pixel, where nothing
        // is left to add.
        if (ib <= x1) cover[ib - x0] += (b - static_cast<float>(ib)) * weight;
    };
    for (int y = y0; y <= y1; ++y) {
        std::fill(cover.begin(), cover.end(), 0.0f);
        for (int s = 0; s < SUB_ROWS; ++s) {
            // Samples lie in the middle of each sub-row: 0.125, 0.375, 0.625 and 0.875 below the
            // top of the pixel row.
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / SUB_ROWS;
            crossings.clear();
            for (const Contour& contour : path.Contours()) {
                // j starts at the last point, so the contour is closed without repeating its first
                // point.
                for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
                    const Vec2 p = contour[j], q = contour[i];
                    // Counting a point on the line as above it makes a shared vertex count once.
                    // It also skips horizontal edges, so the division below is never by zero.
                    if ((p.y <= sy) == (q.y <= sy)) continue;
                    const float x = p.x + (sy - p.y) * (q.x - p.x) / (q.y - p.y);
                    crossings.push_back({x, q.y > p.y ? 1 : -1});
                }
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            float spanStart = 0;
            // A span runs from where the winding leaves zero to where it returns. Crossings at 2,
            // 4, 6 and 8 with +1, +1, -1, -1 fill 2 to 8 in one piece; with +1, -1, +1, -1 they
            // fill 2 to 4 and 6 to 8.
            for (const Crossing& crossing : crossings) {
                const int before = winding;
                winding += crossing.winding;
                if (before == 0 && winding != 0) spanStart = crossing.x;
                if (before != 0 && winding == 0) addSpan(spanStart, crossing.x, 1.0f / SUB_ROWS);
            }
        }
        for (int x = x0; x <= x1; ++x) {
            const float coverage = cover[x - x0];
            if (coverage > 0.002f)
                Blend(x, y, paint.At({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), coverage);
        }
    }
}

// Uses the surface's alpha as a mask and ignores its colour, which comes from the paint or, for
// outlines, from the flat tint. Pixels that fall outside the canvas are skipped.
void Canvas::StampSurface(SDL_Surface* glyphs, int left, int top, const Paint& paint, Color tint, bool usePaint) {
    for (int y = 0; y < glyphs->h; ++y) {
        const int cy = top + y;
        if (cy < 0 || cy >= _height) continue;
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs->pixels) +
                                                                 y * glyphs->pitch);
        for (int x = 0; x < glyphs->w; ++x) {
            const int cx = left + x;
            const float coverage = static_cast<float>(row[x] >> 24) / 255.0f;
            if (cx < 0 || cx >= _width || coverage <= 0) continue;
            const Color color =
                usePaint ? paint.At({static_cast<float>(cx) + 0.5f, static_cast<float>(cy) + 0.5f}) : tint;
            Blend(cx, cy, color, coverage);
        }
    }
}

bool Canvas::Glyphs(std::string_view text, Vec2 centre, float height, FontFace face, const Paint& paint, int outline,
                    Color outlineColor) {
    // Size the font from a probe so the ink, not the em box, is `height` tall.
    TTF_Font* probe = FontLibrary::Get(face, 100);
    if (!probe || text.empty()) return false;
    const SurfaceHandle measured = RenderGlyphs(probe, text);
    if (!measured) return false;
    const SDL_Rect probeInk = InkBox(measured.get());
    if (probeInk.h <= 0) return false;
    // Ink height grows about in step with font size: if the probe's ink is 72 pixels tall at size
    // 100, a height of 36 asks for size 50. Sizes below 4 are raised to 4.
    const int size = std::max(4, static_cast<int>(std::lround(100.0f * height / static_cast<float>(probeInk.h))));

    const SurfaceHandle fill = RenderGlyphs(FontLibrary::Get(face, size), text);
    if (!fill) return false;
    const SDL_Rect ink = InkBox(fill.get());
    // The ink starts at (ink.x, ink.y) inside its surface, so that offset is taken off to centre
    // the ink and not the surface.
    const int left =
        static_cast<int>(std::lround(centre.x - static_cast<float>(ink.x) - static_cast<float>(ink.w) * 0.5f));
    const int top =
        static_cast<int>(std::lround(centre.y - static_cast<float>(ink.y) - static_cast<float>(ink.h) * 0.5f));
    if (outline > 0) {
        // The outlined glyphs go down first, moved up and left by the outline's width because they
        // grow by that much on each side. If they cannot be rendered, the plain text is still
        // drawn.
        if (const SurfaceHandle rim = RenderGlyphs(FontLibrary::Get(face, size, outline), text)) {
            StampSurface(rim.get(), left - outline, top - outline, paint, outlineColor, false);
        }
    }
    StampSurface(fill.get(), left, top, paint, Color::White(), true);
    return true;
}

Color Canvas::At(int x, int y) const {
    const Pixel& p = _pixels[static_cast<std::size_t>(y) * _width + x];
    // An empty pixel has no colour to recover, and dividing by its alpha would be a division by
    // zero.
    if (p.a <= 0) return Color::Clear();
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::shared_ptr<Sprite> Canvas::ToSprite(SliceBorder border) const {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Error("Canvas: cannot make a sprite of the drawing: " + std::string(SDL_GetError()));
        // On failure the caller gets a Sprite built without a surface, not a null pointer.
        return std::make_shared<Sprite>(nullptr);
    }
    const auto byte = [](float c) { return static_cast<std::uint32_t>(Color::ToByte(c)); };
    for (int y = 0; y < _height; ++y) {
        // Rows are found by pitch, since SDL may pad them beyond the width.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < _width; ++x) {
            const Color c = At(x, y);
            row[x] = (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
        }
    }
    return std::make_shared<Sprite>(std::move(surface), border);
}

}  // namespace engine
