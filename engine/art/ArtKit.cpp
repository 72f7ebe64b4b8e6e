/*
 * Draws the interface's sprites with code instead of image files. Each method builds a key from
 * its parameters and hands ArtCache a lambda that paints a Canvas from back to front, so the
 * drawing runs only when the key is new. Sizes are fractions of the one or two dimensions passed
 * in, which keeps proportions the same at every scale. Stretchable pieces pass slice borders to
 * ToSprite; particle pieces go through ParticleSprite instead.
 */
#include "engine/art/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Two hex digits per channel in the order r, g, b, a, so a colour always takes eight characters
// and neighbouring colours in a key cannot run together.
std::string Hex(Color c) {
    char text[16];
    const auto byte = [](float v) { return static_cast<unsigned>(Color::ToByte(v)); };
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return text;
}

std::string PaletteKey(const Palette& palette) { return Hex(palette.rim) + Hex(palette.cardTop) + Hex(palette.accent); }

// The blend would also move alpha towards that of white or black, so the alpha of the input is put
// back.
Color Lighter(Color c, float by) { return Color::Lerp(c, Color::White(), by).WithAlpha(c.a); }
Color Darker(Color c, float by) { return Color::Lerp(c, Color::Black(), by).WithAlpha(c.a); }

// Drawn small and by the hundred, rescaled every frame: nearest-pixel scaling.
std::shared_ptr<Sprite> ParticleSprite(const Canvas& canvas) {
    auto sprite = canvas.ToSprite();
    sprite->smoothScaling = false;
    return sprite;
}

Paint Vertical(float top, float bottom, Color from, Color to) { return Paint::Linear({0, top}, {0, bottom}, from, to); }

}  // namespace

std::shared_ptr<Sprite> ArtKit::Glow(int diameter) {
    return ArtCache::Get("glow/" + std::to_string(diameter), [=] {
        Canvas canvas(diameter, diameter);
        const float r = static_cast<float>(diameter) * 0.5f;
        // Fading to white with zero alpha, not to another colour, keeps the soft edge white when
        // it is tinted.
        canvas.Fill(Shapes::Circle(canvas.Centre(), r),
                    Paint::Radial(canvas.Centre(), r, Color::White(), Color::White().WithAlpha(0)));
        // A brighter core over the inner 35% of the radius, so the dot does not fade evenly from
        // its centre.
        canvas.Fill(Shapes::Circle(canvas.Centre(), r * 0.35f), Paint::Solid(Color::White().WithAlpha(0.8f)));
        return ParticleSprite(canvas);
    });
}

std::shared_ptr<Sprite> ArtKit::Spark(int size) {
    return ArtCache::Get("spark/" + std::to_string(size), [=] {
        Canvas canvas(size, size);
        const float r = static_cast<float>(size) * 0.5f;
        // A faint round halo goes under the star, reaching half as far as its points.
        canvas.Fill(Shapes::Circle(canvas.Centre(), r * 0.5f),
                    Paint::Radial(canvas.Centre(), r * 0.5f, Color::White().WithAlpha(0.7f), Color::Clear()));
        canvas.Fill(Shapes::Star(canvas.Centre(), r, r * 0.16f, 4),
                    Paint::Radial(canvas.Centre(), r, Color::White(), Color::White().WithAlpha(0.2f)));
        return ParticleSprite(canvas);
    });
}

std::shared_ptr<Sprite> ArtKit::Coin(int diameter) {
    return ArtCache::Get("coin/" + std::to_string(diameter), [=] {
        Canvas canvas(diameter, diameter);
        const Vec2 c = canvas.Centre();
        // One pixel is left free around the disc so its smoothed edge is not cut off by the
        // canvas.
        const float r = static_cast<float>(diameter) * 0.5f - 1;
        canvas.Fill(Shapes::Circle(c, r),
                    Paint::Linear({0, 0}, canvas.Size(), Color::Rgb(0xFFF59D), Color::Rgb(0xB8860B)));
        // The gradient's centre sits up and to the left of the coin's, which makes the face look
        // lit from there. The outer disc stays visible as a rim beyond 78% of the radius.
        canvas.Fill(Shapes::Circle(c, r * 0.78f),
                    Paint::Radial(c - Vec2{r * 0.3f, r * 0.3f}, r * 1.2f, Color::Rgb(0xFFE57F), Color::Rgb(0xE0A100)));
        canvas.Glyphs("$", c, r * 0.9f, FontFace::SansBold, Paint::Solid(Color::Rgb(0xB8860B)));
        return ParticleSprite(canvas);
    });
}

std::shared_ptr<Sprite> ArtKit::Panel(const Palette& palette, int corner) {
    // Holding the palette by reference is fine because Get runs the lambda before it returns; it
    // must not be stored for later.
    return ArtCache::Get("panel/" + PaletteKey(palette) + "/" + std::to_string(corner), [=, &palette] {
        // Three equal slices each way: a corner of 20 gives a 60 pixel square whose borders of 20
        // leave a middle of 20 to stretch.
        const int size = corner * 3;
        Canvas canvas(size, size);
        const Rect full{{0, 0}, canvas.Size()};
        // The radius stays below the corner size so the whole curve lies in the unstretched corner
        // slice; a corner of 20 gives 16.
        const float r = static_cast<float>(corner) * 0.8f;
        // The rim is at least 2 pixels: a corner of 20 gives 3.6, while 10 would give 1.8 and is
        // raised to 2.
        const float rim = std::max(2.0f, static_cast<float>(corner) * 0.18f);
        canvas.Fill(Shapes::RoundedRect(full, r), Vertical(0, full.size.y, palette.rimLight, palette.rim));
        // Taking the rim off the radius keeps the inner curve parallel to the outer one.
        canvas.Fill(Shapes::RoundedRect({{rim, rim}, full.size - Vec2{rim, rim} * 2}, r - rim),
                    Vertical(0, full.size.y, Darker(palette.backgroundTop, 0.35f).WithAlpha(0.92f),
                             Darker(palette.backgroundBottom, 0.2f).WithAlpha(0.95f)));
        return canvas.ToSprite({corner, corner, corner, corner});
    });
}

std::shared_ptr<Sprite> ArtKit::Button(Color base, int height) {
    return ArtCache::Get("button/" + Hex(base) + "/" + std::to_string(height), [=] {
        // Borders of half the height keep the round ends whole. A height of 64 gives a 128 by 64
        // canvas with borders of 32, leaving 64 columns to stretch but no middle row, so the piece
        // is made for its height and stretched sideways.
        const int half = height / 2;
        Canvas canvas(height * 2, height);
        const Rect full{{0, 0}, canvas.Size()};
        const float h = static_cast<float>(height);
        canvas.Fill(Shapes::RoundedRect(full, h * 0.5f), Vertical(0, h, Lighter(base, 0.15f), Darker(base, 0.55f)));
        // The face is inset 3 pixels at the left, top and right but 5 at the bottom (3 + h - 8 = h
        // - 5), so more of the dark base shows below as a raised edge.
        canvas.Fill(Shapes::RoundedRect({{3, 3}, full.size - Vec2{6, 8}}, h * 0.5f - 3),
                    Vertical(0, h, Lighter(base, 0.35f), base));
        // A gloss strip over the upper part, from 10% to 42% of the height. Its gradient uses the
        // same two limits, so it fades out exactly at the strip's lower edge.
        canvas.Fill(Shapes::RoundedRect({{h * 0.3f, h * 0.1f}, {full.size.x - h * 0.6f, h * 0.32f}}, h * 0.16f),
                    Vertical(h * 0.1f, h * 0.42f, Color::White().WithAlpha(0.55f), Color::White().WithAlpha(0.05f)));
        return canvas.ToSprite({half, half, half, half});
    });
}

std::shared_ptr<Sprite> ArtKit::RoundButton(Color base, int diameter) {
    return ArtCache::Get("round/" + Hex(base) + "/" + std::to_string(diameter), [=] {
        Canvas canvas(diameter, diameter);
        const Vec2 c = canvas.Centre();
        const float r = static_cast<float>(diameter) * 0.5f - 1;
        canvas.Fill(Shapes::Circle(c, r),
                    Paint::Linear({0, 0}, {0, canvas.Size().y}, Color::Rgb(0xFFF59D), Color::Rgb(0x8D6200)));
        // The light centre is moved up by 0.3 of the radius, so the face darkens towards the
        // bottom.
        canvas.Fill(Shapes::Circle(c, r * 0.88f),
                    Paint::Radial(c - Vec2{0, r * 0.3f}, r * 1.2f, Lighter(base, 0.45f), Darker(base, 0.45f)));
        // The ellipse spans 0.45 r plus and minus 0.3 r above the centre, so the gradient's ends
        // at 0.75 r and 0.15 r match its top and bottom.
        canvas.Fill(
            Shapes::Ellipse(c - Vec2{0, r * 0.45f}, {r * 0.6f, r * 0.3f}),
            Vertical(c.y - r * 0.75f, c.y - r * 0.15f, Color::White().WithAlpha(0.6f), Color::White().WithAlpha(0.0f)));
        return canvas.ToSprite();
    });
}

std::shared_ptr<Sprite> ArtKit::Frame(const Palette& palette, int thickness) {
    return ArtCache::Get("frame/" + PaletteKey(palette) + "/" + std::to_string(thickness), [=, &palette] {
        // Four thicknesses across leave room for the corner curves: a thickness of 10 gives a 40
        // pixel square with borders of 15 and a middle of 10 to stretch.
        const int size = thickness * 4;
        Canvas canvas(size, size);
        const Rect full{{0, 0}, canvas.Size()};
        const float t = static_cast<float>(thickness);
        canvas.Fill(Shapes::RoundedFrame(full, t * 1.2f, t), Vertical(0, full.size.y, palette.rimLight, palette.rim));
        // A thin highlight within the rim, starting 0.3 t in from the outside.
        canvas.Fill(Shapes::RoundedFrame({{t * 0.3f, t * 0.3f}, full.size - Vec2{t, t} * 0.6f}, t * 0.9f, t * 0.25f),
                    Paint::Solid(Lighter(palette.rimLight, 0.5f).WithAlpha(0.7f)));
        // A dark line along the inner edge: it starts at 0.85 t and is 0.15 t thick, so it ends
        // where the rim does.
        canvas.Fill(Shapes::RoundedFrame({{t * 0.85f, t * 0.85f}, full.size - Vec2{t, t} * 1.7f}, t * 0.4f, t * 0.15f),
                    Paint::Solid(Darker(palette.rim, 0.5f)));
        // One and a half thicknesses cover the outer radius of 1.2 t, so the curve is not
        // stretched. Integer division rounds down: 5 gives 7.
        const int border = thickness * 3 / 2;
        return canvas.ToSprite({border, border, border, border});
    });
}

std::shared_ptr<Sprite> ArtKit::Bar(Color base, int width, int height) {
    return ArtCache::Get("bar/" + Hex(base) + "/" + std::to_string(width) + "x" + std::to_string(height), [=] {
        Canvas canvas(width, height);
        const float h = static_cast<float>(height);
        canvas.Fill(Shapes::RoundedRect({{0, 0}, canvas.Size()}, h * 0.5f),
                    Vertical(0, h, Lighter(base, 0.4f), Darker(base, 0.3f)));
        canvas.Fill(
            Shapes::RoundedRect({{h * 0.3f, h * 0.12f}, {static_cast<float>(width) - h * 0.6f, h * 0.3f}}, h * 0.15f),
            Paint::Solid(Color::White().WithAlpha(0.45f)));
        // No slice border is passed, so the round ends are drawn for this exact width, which is
        // why the key holds it.
        return canvas.ToSprite();
    });
}

std::shared_ptr<Sprite> ArtKit::Line(Vec2 from, Vec2 to, float width, Color color, Vec2& origin) {
    // Room for the widest stroke below, 2.2 widths across and so 1.1 to each side, plus spare for
    // smoothing. A width of 4 reaches out 4.4 and gets a pad of 8.
    const float pad = width * 1.5f + 2;
    // Set outside the lambda so the caller gets it on a cache hit too. Rounding down puts the
    // sprite on whole pixels, and the fraction stays in the local points: from (10.5, 20) to (50,
    // 20) at width 4 gives origin (2, 12) and start (8.5, 8).
    origin = {std::floor(std::min(from.x, to.x) - pad), std::floor(std::min(from.y, to.y) - pad)};
    const Vec2 start = from - origin, end = to - origin;
    const int w = static_cast<int>(std::ceil(std::max(start.x, end.x) + pad));
    const int h = static_cast<int>(std::ceil(std::max(start.y, end.y) + pad));
    char key[96];
    // The key uses points relative to the origin, so equal strokes at different places on the
    // screen share one sprite.
    std::snprintf(key, sizeof key, "line/%.1f,%.1f/%.1f,%.1f/%.1f/", start.x, start.y, end.x, end.y, width);
    return ArtCache::Get(key + Hex(color), [=] {
        Canvas canvas(w, h);
        // Wide and faint first, then the colour, then a narrow light core; another order would
        // hide the thinner strokes.
        canvas.Fill(Shapes::Stroke({start, end}, width * 2.2f), Paint::Solid(color.WithAlpha(color.a * 0.35f)));
        canvas.Fill(Shapes::Stroke({start, end}, width), Paint::Solid(color));
        canvas.Fill(Shapes::Stroke({start, end}, width * 0.35f), Paint::Solid(Lighter(color, 0.7f)));
        return canvas.ToSprite();
    });
}

std::shared_ptr<Sprite> ArtKit::Background(const Palette& palette, int width, int height) {
    return ArtCache::Get(
        "background/" + Hex(palette.backgroundTop) + Hex(palette.backgroundBottom) + Hex(palette.glow) + "/" +
            std::to_string(width) + "x" + std::to_string(height),
        [=, &palette] {
            Canvas canvas(width, height);
            const Vec2 size = canvas.Size();
            canvas.Fill(Shapes::RoundedRect({{0, 0}, size}, 0),
                        Vertical(0, size.y, palette.backgroundTop, palette.backgroundBottom));
            const Vec2 focus{size.x * 0.5f, size.y * 0.34f};
            const float reach = size.y;
            // Steps of two give 12 rays of 15 degrees with gaps of 15 between them, starting at 0,
            // 30 and so on up to 330. Their gradient reaches zero at 0.6 of the reach, so the
            // outer ends never show.
            for (int i = 0; i < 24; i += 2) {
                const float from = static_cast<float>(i) * 15;
                canvas.Fill(
                    Shapes::Sector(focus, reach, from, from + 15),
                    Paint::Radial(focus, reach * 0.6f, palette.glow.WithAlpha(0.16f), palette.glow.WithAlpha(0)));
            }
            canvas.Fill(Shapes::Circle(focus, size.x * 0.6f),
                        Paint::Radial(focus, size.x * 0.6f, palette.glow.WithAlpha(0.35f), palette.glow.WithAlpha(0)));
            // Multiples of large primes wrapped to the canvas scatter the stars without random
            // numbers, so every run draws the same picture. At 1000 by 800, star 1 lands on (919,
            // 729). Both dimensions are divisors here and must not be zero.
            for (int i = 0; i < 40; ++i) {
                const float x = static_cast<float>((i * 7919) % width), y = static_cast<float>((i * 104729) % height);
                const float r = 2.0f + static_cast<float>(i % 4);
                canvas.Fill(Shapes::Star({x, y}, r * 2.5f, r * 0.5f, 4), Paint::Solid(palette.glow.WithAlpha(0.35f)));
            }
            return canvas.ToSprite();
        });
}

std::shared_ptr<Sprite> ArtKit::Wheel(const std::vector<Color>& sectors, const std::vector<std::string>& labels,
                                      int diameter) {
    // Colours and labels enter the key in order, so the same sectors in another order make a new
    // sprite.
    std::string key = "wheel/" + std::to_string(diameter);
    for (const Color& color : sectors) key += "/" + Hex(color);
    for (const std::string& label : labels) key += "/" + label;
    return ArtCache::Get(key, [=] {
        Canvas canvas(diameter, diameter);
        const Vec2 c = canvas.Centre();
        const float r = static_cast<float>(diameter) * 0.5f - 1;
        // A full disc first; the sectors stop at 0.9 r, so its outer tenth remains as the rim.
        canvas.Fill(Shapes::Circle(c, r),
                    Paint::Linear({0, 0}, canvas.Size(), Color::Rgb(0xFFF59D), Color::Rgb(0x8D6200)));
        // At least 1, so that a wheel without sectors does not divide by zero.
        const std::size_t count = std::max<std::size_t>(1, sectors.size());
        const float step = 360.0f / static_cast<float>(count);
        for (std::size_t i = 0; i < sectors.size(); ++i) {
            // Half a step back centres each sector on its angle: with 8 sectors the step is 45 and
            // sector 0 runs from -22.5 to 22.5.
            const float from = static_cast<float>(i) * step - step * 0.5f;
            canvas.Fill(Shapes::Sector(c, r * 0.9f, from, from + step),
                        Paint::Radial(c, r * 0.9f, Lighter(sectors[i], 0.35f), Darker(sectors[i], 0.2f)));
            canvas.Fill(Shapes::Line(c, c + Shapes::Direction(from) * (r * 0.9f), std::max(2.0f, r * 0.02f)),
                        Paint::Solid(Color::Rgb(0xFFE082)));
        }
        // A second loop, so that no sector is painted over a label. Labels beyond the number of
        // sectors are ignored.
        for (std::size_t i = 0; i < labels.size() && i < sectors.size(); ++i) {
            const Vec2 at = c + Shapes::Direction(static_cast<float>(i) * step) * (r * 0.62f);
            canvas.Glyphs(labels[i], at, r * 0.13f, FontFace::CondensedBold, Paint::Solid(Color::White()), 2,
                          Color::Rgb(0x3E2723));
        }
        // Studs every 15 degrees in the middle of the rim: 0.95 r plus and minus 0.025 r stays
        // between the sectors' edge at 0.9 r and the outside.
        for (int i = 0; i < 24; ++i) {
            canvas.Fill(Shapes::Circle(c + Shapes::Direction(static_cast<float>(i) * 15) * (r * 0.95f), r * 0.025f),
                        Paint::Solid(Color::Rgb(0xFFFDE7)));
        }
        // The hub comes last to cover the point where the sectors and dividing lines meet.
        canvas.Fill(
            Shapes::Circle(c, r * 0.16f),
            Paint::Radial(c - Vec2{r * 0.05f, r * 0.05f}, r * 0.2f, Color::Rgb(0xFFF9C4), Color::Rgb(0xC79100)));
        return canvas.ToSprite();
    });
}

}  // namespace engine
