/*
 * Paints the wheel, arrow, lamps, season wilds and season skies on a canvas and returns them as
 * sprites. Each public function makes a cache key from its arguments and passes the drawing as a
 * lambda, so an argument that changes the picture has to be in the key. Sun and Snowflake are the
 * season motifs shared by the wheel, the wilds and the skies. Later fills cover earlier ones, so
 * the order of calls is the order of layers.
 */
#include "game/slots/themes/sisters/SistersFeatureArt.h"

#include <cmath>
#include <string>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "game/slots/themes/sisters/WheelSpin.h"

using engine::Canvas;
using engine::Color;
using engine::Contour;
using engine::Paint;
using engine::Shapes;
using engine::Vec2;

namespace {

constexpr Color C(std::uint32_t rgb) { return Color::Rgb(rgb); }
const Color SUMMER = C(0xFFB300);
const Color SUMMER_DEEP = C(0xE65100);
const Color WINTER = C(0x4FC3F7);
const Color WINTER_DEEP = C(0x01579B);

// The rays run from 1.15 r to 1.6 r, so the motif needs 1.6 times `r` of room round `c`: a radius
// of 110 reaches out 176 pixels.
void Sun(Canvas& canvas, Vec2 c, float r, float alpha) {
    for (int i = 0; i < 12; ++i) {
        const Vec2 d = Shapes::Direction(30.0f * static_cast<float>(i));
        canvas.Fill(Shapes::Line(c + d * (r * 1.15f), c + d * (r * 1.6f), r * 0.18f),
                    Paint::Solid(C(0xFFE082).WithAlpha(alpha)));
    }
    canvas.Fill(Shapes::Circle(c, r), Paint::Radial(c, r, C(0xFFF8E1).WithAlpha(alpha), C(0xFFB300).WithAlpha(alpha)));
}

// Six arms, each with two twigs leaving it at 0.6 r. A twig ends about 0.87 r along its arm (0.6 +
// 0.35 * cos 40), so the arms' tips set the reach of the flake.
void Snowflake(Canvas& canvas, Vec2 c, float r, Color color) {
    for (int i = 0; i < 6; ++i) {
        const Vec2 d = Shapes::Direction(60.0f * static_cast<float>(i));
        canvas.Fill(Shapes::Line(c, c + d * r, r * 0.14f), Paint::Solid(color));
        const Vec2 mid = c + d * (r * 0.6f);
        for (const float side : {-40.0f, 40.0f}) {
            canvas.Fill(Shapes::Line(mid, mid + Shapes::Direction(60.0f * static_cast<float>(i) + side) * (r * 0.35f),
                                     r * 0.1f),
                        Paint::Solid(color));
        }
    }
}

}  // namespace

std::shared_ptr<engine::Sprite> SistersFeatureArt::Wheel(int sectors, int size) {
    // Clamped before the key is made: a count of 0 or less shares the one-sector entry, and the
    // 360 / n below can't divide by zero.
    const int n = sectors < 1 ? 1 : sectors;
    return engine::ArtCache::Get("sisters/wheel/" + std::to_string(n) + "/" + std::to_string(size), [n, size] {
        Canvas canvas(size, size);
        const Vec2 c = canvas.Centre();
        const float r = static_cast<float>(size) * 0.49f;
        canvas.Fill(Shapes::Circle(c, r), Paint::Radial(c, r, C(0xFFF3C4), C(0xB8860B)));
        const float step = 360.0f / static_cast<float>(n);
        // SectorAngle is taken as a sector's middle, so its first edge lies half a step earlier.
        // With eight sectors the step is 45 degrees and sector 0 starts 22.5 degrees before
        // SectorAngle(0, 8), which keeps the painting in line with labels placed by the same
        // function.
        const float first = WheelSpin::SectorAngle(0, n) - step / 2;
        for (int i = 0; i < n; ++i) {
            // Even sectors are summer. With an odd count above one, the last and the first sector
            // are both even and meet as two summers, so alternation all round needs an even `n`.
            const bool summer = i % 2 == 0;
            const float from = first + step * static_cast<float>(i);
            canvas.Fill(Shapes::Sector(c, r * 0.9f, from, from + step),
                        Paint::Radial(c, r * 0.9f, summer ? C(0xFFF59D) : C(0xE1F5FE), summer ? SUMMER : WINTER));
            canvas.Fill(Shapes::Line(c, c + Shapes::Direction(from) * (r * 0.9f), r * 0.02f),
                        Paint::Solid(C(0xFFFFFF).WithAlpha(0.9f)));
            const Vec2 mark = c + Shapes::Direction(from + step / 2) * (r * 0.5f);
            if (summer) {
                Sun(canvas, mark, r * 0.06f, 0.9f);
            } else {
                Snowflake(canvas, mark, r * 0.09f, C(0xFFFFFF));
            }
        }
        // Two studs per sector, 16 at 22.5 degrees for eight sectors. At 0.95 r they sit midway in
        // the rim left between the sectors' 0.9 r and the edge.
        for (int i = 0; i < 2 * n; ++i) {
            const Vec2 at = c + Shapes::Direction(step / 2 * static_cast<float>(i)) * (r * 0.95f);
            canvas.Fill(Shapes::Circle(at, r * 0.025f), Paint::Solid(C(0xFFFDE7)));
        }
        canvas.Fill(Shapes::Circle(c, r * 0.16f), Paint::Radial(c, r * 0.16f, C(0xFFFFFF), C(0xAD1457)));
        return canvas.ToSprite();
    });
}

// The tip is near the top and the shaft ends at the centre; below it only the hub's lower half is
// painted. That puts the turning point at the picture's centre, so whoever turns the arrow has to
// set its pivot there.
std::shared_ptr<engine::Sprite> SistersFeatureArt::Arrow(int width, int height) {
    return engine::ArtCache::Get(
        "sisters/arrow/" + std::to_string(width) + "x" + std::to_string(height), [width, height] {
            Canvas canvas(width, height);
            const float w = static_cast<float>(width);
            const float h = static_cast<float>(height);
            const Vec2 c = canvas.Centre();
            canvas.Fill(Contour{{c.x, h * 0.02f},
                                {c.x + w * 0.4f, h * 0.2f},
                                {c.x + w * 0.12f, h * 0.18f},
                                {c.x + w * 0.1f, c.y},
                                {c.x - w * 0.1f, c.y},
                                {c.x - w * 0.12f, h * 0.18f},
                                {c.x - w * 0.4f, h * 0.2f}},
                        Paint::Linear({0, 0}, {0, c.y}, C(0xFF4081), C(0x880E4F)));
            canvas.Fill(Contour{{c.x, h * 0.05f}, {c.x + w * 0.08f, h * 0.16f}, {c.x - w * 0.08f, h * 0.16f}},
                        Paint::Solid(C(0xFFFFFF).WithAlpha(0.7f)));
            canvas.Fill(Shapes::Circle(c, w * 0.3f), Paint::Radial(c, w * 0.3f, C(0xFFF8E1), C(0xC2185B)));
            return canvas.ToSprite();
        });
}

// The parts share edges: the cap ends at 0.06 + 0.1 = 0.16 of the size, where the glass begins,
// and the glass ends at 0.74, where the base begins. Moving one part means moving its neighbour
// and the upright bar too.
std::shared_ptr<engine::Sprite> SistersFeatureArt::Lamp(int size) {
    return engine::ArtCache::Get("sisters/lamp/" + std::to_string(size), [size] {
        Canvas canvas(size, size);
        const float s = static_cast<float>(size);
        canvas.Fill(Shapes::RoundedRect({{s * 0.38f, s * 0.06f}, {s * 0.24f, s * 0.1f}}, s * 0.03f),
                    Paint::Solid(C(0x5D4037)));
        canvas.Fill(
            Contour{{s * 0.3f, s * 0.16f}, {s * 0.7f, s * 0.16f}, {s * 0.82f, s * 0.74f}, {s * 0.18f, s * 0.74f}},
            Paint::Linear({0, s * 0.16f}, {0, s * 0.74f}, C(0x90A4AE).WithAlpha(0.8f), C(0x37474F).WithAlpha(0.9f)));
        canvas.Fill(Shapes::RoundedRect({{s * 0.14f, s * 0.74f}, {s * 0.72f, s * 0.12f}}, s * 0.04f),
                    Paint::Solid(C(0x6D4C41)));
        canvas.Fill(Shapes::Line({s * 0.5f, s * 0.16f}, {s * 0.5f, s * 0.74f}, s * 0.03f),
                    Paint::Solid(C(0x4E342E).WithAlpha(0.8f)));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> SistersFeatureArt::LampLight(int size) {
    return engine::ArtCache::Get("sisters/lamp-light/" + std::to_string(size), [size] {
        Canvas canvas(size, size);
        const Vec2 c = canvas.Centre();
        const float s = static_cast<float>(size);
        // The glow reaches zero alpha at half the size, just where the picture ends, so no square
        // edge shows round the light.
        canvas.Fill(Shapes::Circle(c, s * 0.5f), Paint::Radial(c, s * 0.5f, C(0xFFFDE7), C(0xFF9800).WithAlpha(0)));
        canvas.Fill(Shapes::Circle(c, s * 0.3f),
                    Paint::Radial(c, s * 0.3f, C(0xFFFFFF).WithAlpha(0.9f), C(0xFFE082).WithAlpha(0)));
        canvas.Fill(Shapes::Ellipse(c + Vec2{0, s * 0.02f}, {s * 0.1f, s * 0.16f}),
                    Paint::Radial(c, s * 0.16f, C(0xFFFFFF), C(0xFFB300)));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> SistersFeatureArt::SeasonWild(bool summer, int size) {
    return engine::ArtCache::Get(
        std::string("sisters/wild/") + (summer ? "summer/" : "winter/") + std::to_string(size), [summer, size] {
            Canvas canvas(size, size);
            const Vec2 c = canvas.Centre();
            const float s = static_cast<float>(size);
            canvas.Fill(
                Shapes::RoundedRect({{s * 0.03f, s * 0.03f}, {s * 0.94f, s * 0.94f}}, s * 0.16f),
                Paint::Linear({0, 0}, {0, s}, summer ? C(0xFFE082) : C(0xE1F5FE), summer ? SUMMER_DEEP : WINTER_DEEP));
            // The sun's centre is at 0.42 of the height and its rays reach 0.32, so they start at
            // 0.1, inside the plate's top edge at 0.03.
            if (summer) {
                Sun(canvas, c - Vec2{0, s * 0.08f}, s * 0.2f, 1);
            } else {
                Snowflake(canvas, c - Vec2{0, s * 0.1f}, s * 0.26f, C(0xFFFFFF));
            }
            canvas.Glyphs("WILD", {c.x, s * 0.8f}, s * 0.16f, engine::FontFace::CondensedBold,
                          Paint::Solid(C(0xFFFFFF)), 3, summer ? C(0x8D2A00) : C(0x0D2A4F));
            return canvas.ToSprite();
        });
}

// The size is fixed to the design area, so the season alone makes up the key.
std::shared_ptr<engine::Sprite> SistersFeatureArt::SeasonBackdrop(bool summer) {
    return engine::ArtCache::Get(std::string("sisters/sky/") + (summer ? "summer" : "winter"), [summer] {
        Canvas canvas(1080, 1920);
        canvas.Fill(
            Shapes::RoundedRect({{0, 0}, {1080, 1920}}, 0),
            Paint::Linear({0, 0}, {0, 1920}, summer ? C(0x4FC3F7) : C(0x0D2A4F), summer ? C(0xC5E1A5) : C(0xB3E5FC)));
        if (summer) {
            Sun(canvas, {860, 260}, 110, 1);
        } else {
            for (int i = 0; i < 36; ++i) {
                // Remainders scatter the flakes without a random source, so the sky comes out the
                // same each time. Flake 5 lands at x = 1565 % 1080 = 485, y = 60 + 1055 = 1115,
                // with radius 10 + 1 * 5 = 15.
                const Vec2 at{static_cast<float>((i * 313) % 1080), static_cast<float>(60 + (i * 211) % 1500)};
                Snowflake(canvas, at, 10 + static_cast<float>(i % 4) * 5, C(0xFFFFFF).WithAlpha(0.7f));
            }
        }
        // Painted last so that the hills hide flakes that fall too low: flake 7, at (31, 1537)
        // with radius 25, lies wholly behind them.
        canvas.Fill(Contour{{0, 1500}, {300, 1380}, {640, 1460}, {1080, 1350}, {1080, 1920}, {0, 1920}},
                    Paint::Solid(summer ? C(0x7CB342) : C(0xF5FBFF)));
        return canvas.ToSprite();
    });
}
