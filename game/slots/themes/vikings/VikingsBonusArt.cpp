/*
 * Draws the rune game's pictures with vector shapes and hands them out through the art cache under
 * string keys. Whatever changes a picture, its rune number or its size, is part of its key, so a
 * new parameter has to join the key as well. Within a picture the order of fills matters, as later
 * shapes cover earlier ones. Shield and Rune share one table of strokes, which keeps the sign on a
 * shield the same as the rune it puts on the board.
 */
#include "game/slots/themes/vikings/VikingsBonusArt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"

using engine::Canvas;
using engine::Color;
using engine::Contour;
using engine::Paint;
using engine::Shapes;
using engine::Vec2;

namespace {

constexpr Color C(std::uint32_t rgb) { return Color::Rgb(rgb); }

// The strokes of each rune in a square of half size 1 around its centre.
using Stroke = std::vector<Vec2>;
// Each rune is a list of open polylines, so a sign with separate strokes needs several entries.
// The y axis points down as on the canvas: -0.9 is near the top. The table is built on the first
// call and then shared.
const std::array<std::vector<Stroke>, VikingsBonusArt::RUNES>& RuneStrokes() {
    static const std::array<std::vector<Stroke>, VikingsBonusArt::RUNES> strokes{{
        {{{-0.4f, -0.9f}, {-0.4f, 0.9f}}, {{-0.4f, -0.3f}, {0.5f, -0.8f}}, {{-0.4f, 0.2f}, {0.5f, -0.3f}}},
        {{{-0.5f, 0.9f}, {-0.5f, -0.9f}, {0.5f, -0.4f}, {0.5f, 0.9f}}},
        {{{-0.4f, -0.9f}, {-0.4f, 0.9f}}, {{-0.4f, -0.45f}, {0.45f, 0}, {-0.4f, 0.45f}}},
        {{{-0.4f, -0.9f}, {-0.4f, 0.9f}}, {{-0.4f, -0.8f}, {0.5f, -0.3f}}, {{-0.4f, -0.2f}, {0.5f, 0.3f}}},
        {{{-0.45f, 0.9f}, {-0.45f, -0.9f}, {0.45f, -0.45f}, {-0.45f, 0}, {0.5f, 0.9f}}},
        {{{0.45f, -0.8f}, {-0.45f, 0}, {0.45f, 0.8f}}},
        {{{-0.6f, -0.8f}, {0.6f, 0.8f}}, {{0.6f, -0.8f}, {-0.6f, 0.8f}}},
        {{{-0.4f, 0.9f}, {-0.4f, -0.9f}, {0.45f, -0.45f}, {-0.4f, 0}}},
        {{{-0.45f, -0.9f}, {-0.45f, 0.9f}}, {{0.45f, -0.9f}, {0.45f, 0.9f}}, {{-0.45f, -0.3f}, {0.45f, 0.3f}}},
        {{{0, -0.9f}, {0, 0.9f}}, {{-0.6f, -0.3f}, {0, -0.9f}, {0.6f, -0.3f}}},
    }};
    return strokes;
}

// Expects a rune that is not negative, because a negative remainder would turn into a huge index;
// Shield and Rune wrap theirs before calling.
void PaintRune(Canvas& canvas, int rune, Vec2 centre, float half, float width, const Paint& paint) {
    for (const Stroke& stroke : RuneStrokes()[static_cast<std::size_t>(rune % VikingsBonusArt::RUNES)]) {
        Contour points;
        // Scales the unit square to the wanted size: with half 50, the point (-0.4, -0.9) lands 20
        // left of the centre and 45 above it.
        for (const Vec2 p : stroke) points.push_back(centre + p * half);
        canvas.Fill(Shapes::Stroke(points, width), paint);
    }
}

// The paint of each shield: its two field colours.
constexpr std::array<std::array<std::uint32_t, 2>, VikingsBonusArt::RUNES> SHIELD_COLOURS{{
    {0xC62828, 0xF1E3C6},
    {0x1565C0, 0xF1E3C6},
    {0x2E7D32, 0xF9A825},
    {0x6A1B9A, 0xF1E3C6},
    {0xEF6C00, 0x3E2723},
    {0x00838F, 0xF1E3C6},
    {0xAD1457, 0xF9A825},
    {0x37474F, 0xC62828},
    {0x4E342E, 0xF9A825},
    {0x283593, 0xC62828},
}};

}  // namespace

// The size is fixed to the 1080 by 1920 design area, so the key needs no size.
std::shared_ptr<engine::Sprite> VikingsBonusArt::Backdrop() {
    return engine::ArtCache::Get("vikings/bonus-backdrop", [] {
        Canvas canvas(1080, 1920);
        canvas.Fill(Shapes::RoundedRect({{0, 0}, {1080, 1920}}, 0),
                    Paint::Linear({0, 0}, {0, 1920}, SKY_TOP, C(0x02070F)));
        // The northern lights over the fjord.
        for (int band = 0; band < 3; ++band) {
            // A point every 40 pixels from 0 to 1080 inclusive gives 28 points, so the band
            // reaches both edges. The band number also shifts the phase of the sine, which keeps
            // the three waves from running parallel.
            Contour wave;
            const float y = 260 + 90.0f * static_cast<float>(band);
            for (int x = 0; x <= 1080; x += 40) {
                wave.push_back({static_cast<float>(x), y + 60 * std::sin(static_cast<float>(x) / 170.0f + band)});
            }
            // Lower bands are thinner and fainter: widths 70, 55 and 40 with top alphas 0.28, 0.22
            // and 0.16. A fourth band would still be visible, at 25 and 0.10.
            canvas.Fill(Shapes::Stroke(wave, 70 - 15.0f * band),
                        Paint::Linear({0, y - 80}, {0, y + 80}, C(0x69F0AE).WithAlpha(0.28f - 0.06f * band),
                                      C(0x40C4FF).WithAlpha(0.05f)));
        }
        // The stars are scattered by remainders instead of random numbers, so the sky is the same
        // on every run. Star 4 has x = 1084 % 1080 = 4, y = 30 + 628 % 560 = 98 and radius 3.5.
        for (int i = 0; i < 40; ++i) {
            const Vec2 at{static_cast<float>((i * 271) % 1080), static_cast<float>(30 + (i * 157) % 560)};
            canvas.Fill(Shapes::Circle(at, 2.5f + static_cast<float>(i % 3)),
                        Paint::Solid(C(0xE3F2FD).WithAlpha(0.7f)));
        }
        // Mountains and the sea.
        canvas.Fill(Contour{{0, 1240},
                            {180, 1020},
                            {330, 1150},
                            {520, 960},
                            {700, 1120},
                            {860, 990},
                            {1080, 1180},
                            {1080, 1920},
                            {0, 1920}},
                    Paint::Linear({0, 960}, {0, 1300}, C(0x263B55), C(0x0A1626)));
        // The snow cap starts at the ridge's own vertex (520, 960), and the next one at (180,
        // 1020); a peak that is moved must take its cap along.
        canvas.Fill(Contour{{520, 960}, {470, 1010}, {545, 1000}, {580, 1010}},
                    Paint::Solid(C(0xE3F2FD).WithAlpha(0.8f)));
        canvas.Fill(Contour{{180, 1020}, {140, 1065}, {200, 1050}, {225, 1060}},
                    Paint::Solid(C(0xE3F2FD).WithAlpha(0.8f)));
        // Drawn after the mountains, whose outline runs down to 1920, so that the water covers
        // their lower part and makes a straight shoreline at 1250.
        canvas.Fill(Shapes::RoundedRect({{0, 1250}, {1080, 670}}, 0),
                    Paint::Linear({0, 1250}, {0, 1920}, C(0x0D2D4F), SEA_BOTTOM));
        return canvas.ToSprite();
    });
}

// Repeats the backdrop's sky and sea gradients and its shoreline at 1250, so the two meet at the
// same height and in the same colours. A change to either gradient there has to be made here too.
// Lights, stars and peaks are left out, since stretching would smear them into bars.
std::shared_ptr<engine::Sprite> VikingsBonusArt::NightColumn() {
    return engine::ArtCache::Get("vikings/night-column", [] {
        Canvas canvas(4, 1920);
        canvas.Fill(Shapes::RoundedRect({{0, 0}, {4, 1920}}, 0),
                    Paint::Linear({0, 0}, {0, 1920}, SKY_TOP, C(0x02070F)));
        // Stands in for the foot of the mountains: the dark tone grows from nothing at 1180 to
        // full at 1250, where the sea begins.
        canvas.Fill(Shapes::RoundedRect({{0, 1180}, {4, 70}}, 0),
                    Paint::Linear({0, 1180}, {0, 1250}, C(0x0A1626).WithAlpha(0), C(0x0A1626)));
        canvas.Fill(Shapes::RoundedRect({{0, 1250}, {4, 670}}, 0),
                    Paint::Linear({0, 1250}, {0, 1920}, C(0x0D2D4F), SEA_BOTTOM));
        return canvas.ToSprite();
    });
}

// Wraps any number into 0 to 9 before it is used as key and index: 13 becomes 3, and -1 becomes
// (-1 + 10) % 10 = 9. Equal runes of one size therefore share a cache entry.
std::shared_ptr<engine::Sprite> VikingsBonusArt::Shield(int rune, int size) {
    const int k = ((rune % RUNES) + RUNES) % RUNES;
    return engine::ArtCache::Get("vikings/shield/" + std::to_string(k) + "/" + std::to_string(size), [k, size] {
        Canvas canvas(size, size);
        const Vec2 c = canvas.Centre();
        // A radius of 0.48 of the size leaves a margin of 2% on each side, so the round edge is
        // not cut by the canvas.
        const float r = static_cast<float>(size) * 0.48f;
        const Color field = C(SHIELD_COLOURS[static_cast<std::size_t>(k)][0]);
        const Color stripe = C(SHIELD_COLOURS[static_cast<std::size_t>(k)][1]);
        // The metal disc is painted whole; the field over it reaches only 0.88 of the radius, and
        // what remains visible is the rim.
        canvas.Fill(Shapes::Circle(c, r), Paint::Radial(c, r, C(0xB0BEC5), C(0x37474F)));
        canvas.Fill(Shapes::Circle(c, r * 0.88f),
                    Paint::Radial(c - Vec2{r * 0.3f, r * 0.3f}, r * 1.3f, Color::Lerp(field, Color::White(), 0.25f),
                                  Color::Lerp(field, Color::Black(), 0.35f)));
        // Painted quarters, turned a little for each shield.
        const float turn = 20.0f * static_cast<float>(k);
        // Two opposite quarters, 180 degrees apart. Shield 3 is turned by 60, so its stripes cover
        // 60 to 150 and 240 to 330 degrees.
        for (int q = 0; q < 2; ++q) {
            const float from = turn + 180.0f * static_cast<float>(q);
            canvas.Fill(Shapes::Sector(c, r * 0.88f, from, from + 90), Paint::Solid(stripe.WithAlpha(0.85f)));
        }
        // Planks and rivets.
        for (int i = 0; i < 12; ++i) {
            // Twelve rivets 30 degrees apart, at 0.94 of the radius: the middle of the rim between
            // 0.88 and 1.
            const Vec2 d = Shapes::Direction(30.0f * static_cast<float>(i));
            canvas.Fill(Shapes::Circle(c + d * (r * 0.94f), r * 0.035f), Paint::Solid(C(0xECEFF1)));
        }
        canvas.Fill(Shapes::Ring(c, r * 0.88f, r * 0.84f), Paint::Solid(C(0x263238).WithAlpha(0.6f)));
        // The boss carries the shield's rune.
        canvas.Fill(Shapes::Circle(c, r * 0.42f),
                    Paint::Radial(c - Vec2{r * 0.12f, r * 0.14f}, r * 0.5f, C(0xFFF3C4), C(0xB8860B)));
        canvas.Fill(Shapes::Ring(c, r * 0.42f, r * 0.37f), Paint::Solid(C(0x6D4C10)));
        // The farthest stroke point lies about 1.03 from the centre of the unit square, so here it
        // stays near 0.27 r, clear of the boss's ring that begins at 0.37 r.
        PaintRune(canvas, k, c, r * 0.26f, r * 0.08f, Paint::Solid(C(0x3E2100)));
        return canvas.ToSprite();
    });
}

// Wraps the number as Shield does. The soft halo is white like the strokes, so one tint colours
// both.
std::shared_ptr<engine::Sprite> VikingsBonusArt::Rune(int rune, int size) {
    const int k = ((rune % RUNES) + RUNES) % RUNES;
    return engine::ArtCache::Get("vikings/rune/" + std::to_string(k) + "/" + std::to_string(size), [k, size] {
        Canvas canvas(size, size);
        const Vec2 c = canvas.Centre();
        const float half = static_cast<float>(size) * 0.36f;
        canvas.Fill(Shapes::Circle(c, static_cast<float>(size) * 0.48f),
                    Paint::Radial(c, static_cast<float>(size) * 0.48f, Color::White().WithAlpha(0.55f),
                                  Color::White().WithAlpha(0)));
        PaintRune(canvas, k, c, half, static_cast<float>(size) * 0.11f, Paint::Solid(Color::White()));
        return canvas.ToSprite();
    });
}

// Every measure is a share of the size. The dark shape underneath ends lower than the stone, at
// 0.97 against 0.92, and shows as a shadow along the bottom.
std::shared_ptr<engine::Sprite> VikingsBonusArt::Stone(int size) {
    return engine::ArtCache::Get("vikings/stone/" + std::to_string(size), [size] {
        Canvas canvas(size, size);
        const float s = static_cast<float>(size);
        canvas.Fill(Shapes::RoundedRect({{s * 0.03f, s * 0.05f}, {s * 0.94f, s * 0.92f}}, s * 0.22f),
                    Paint::Solid(C(0x05101C).WithAlpha(0.7f)));
        canvas.Fill(Shapes::RoundedRect({{s * 0.02f, s * 0.02f}, {s * 0.94f, s * 0.9f}}, s * 0.22f),
                    Paint::Linear({0, 0}, {0, s}, C(0x90A4AE), C(0x455A64)));
        canvas.Fill(Shapes::RoundedRect({{s * 0.1f, s * 0.1f}, {s * 0.78f, s * 0.72f}}, s * 0.16f),
                    Paint::Linear({0, 0}, {0, s}, C(0x607D8B), C(0x37474F)));
        canvas.Fill(Shapes::Line({s * 0.2f, s * 0.72f}, {s * 0.34f, s * 0.6f}, s * 0.02f),
                    Paint::Solid(C(0x263238).WithAlpha(0.6f)));
        return canvas.ToSprite();
    });
}

// Both measures are in the key, while the rim, corners and nails keep their pixel sizes at every
// board size.
std::shared_ptr<engine::Sprite> VikingsBonusArt::Board(int width, int height) {
    return engine::ArtCache::Get(
        "vikings/board/" + std::to_string(width) + "x" + std::to_string(height), [width, height] {
            Canvas canvas(width, height);
            const float w = static_cast<float>(width);
            const float h = static_cast<float>(height);
            const float rim = 18;
            canvas.Fill(Shapes::RoundedRect({{0, 0}, {w, h}}, 28),
                        Paint::Linear({0, 0}, {0, h}, C(0x78909C), C(0x263238)));
            // Oak planks, one for each row of stones.
            const int planks = 4;
            // The planks share the height inside the rim: a board 812 high gives (812 - 36) / 4 =
            // 194 each.
            const float plank = (h - 2 * rim) / planks;
            for (int i = 0; i < planks; ++i) {
                const float y = rim + plank * static_cast<float>(i);
                const Color top = Color::Lerp(C(0x6D4326), C(0x4A2A14), 0.08f * static_cast<float>(i % 3));
                // Each plank is 3 pixels short of its share, and the iron painted beneath shows
                // through as the seam.
                canvas.Fill(Shapes::RoundedRect({{rim, y}, {w - 2 * rim, plank - 3}}, 4),
                            Paint::Linear({0, y}, {0, y + plank}, Color::Lerp(top, Color::White(), 0.08f), top));
                for (int grain = 0; grain < 3; ++grain) {
                    const float gy = y + plank * (0.25f + 0.25f * static_cast<float>(grain));
                    const float from = rim + static_cast<float>((i * 131 + grain * 57) % 200);
                    canvas.Fill(Shapes::Line({from, gy}, {from + w * 0.35f, gy + 2}, 2),
                                Paint::Solid(C(0x2E1A0C).WithAlpha(0.35f)));
                }
            }
            // Nails sit in the middle of the rim, x = 9 on the left. The inclusive bound puts one
            // at both ends of every plank, five to a side.
            for (const float x : {rim * 0.5f, w - rim * 0.5f}) {
                for (int i = 0; i <= planks; ++i) {
                    canvas.Fill(Shapes::Circle({x, rim + plank * static_cast<float>(i)}, 5), Paint::Solid(C(0xCFD8DC)));
                }
            }
            return canvas.ToSprite();
        });
}
