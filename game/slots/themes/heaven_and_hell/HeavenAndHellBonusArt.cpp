/*
 * Paints the wheel game's pictures from plain shapes and hands them out through the art cache. The
 * pictures that differ by side take their colours from LookOf and their cache name from Key, so
 * both must know a Side before it can be drawn. Within a picture each Fill covers what was painted
 * before it, so the order of the calls is the order of the layers. Backdrop and Wheel both measure
 * from WHEEL_PIXELS, which keeps the still glow fitted to the disc that turns over it.
 */
#include "game/slots/themes/heaven_and_hell/HeavenAndHellBonusArt.h"

#include <string>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"

using engine::Canvas;
using engine::Color;
using engine::Contour;
using engine::Paint;
using engine::Path;
using engine::Shapes;
using engine::Vec2;
using Side = HeavenAndHellBonusArt::Side;

namespace {

constexpr Color C(std::uint32_t rgb) { return Color::Rgb(rgb); }
const Color GOLD = C(0xFFD54A);
const Color GOLD_DARK = C(0x9A6A08);

// A side's palette: light and dark alternate on the sectors, rim colours the edges and spokes,
// glow the bulbs and the halo of the mark.
struct Look {
    Color light, dark, rim, glow;
};

Look LookOf(Side side) {
    switch (side) {
        case Side::NEUTRAL:
            return {C(0xCFD8DC), C(0x546E7A), C(0xECEFF1), C(0xFFFFFF)};
        case Side::ANGEL:
            return {C(0xE3F2FD), C(0x42A5F5), GOLD, C(0xFFF59D)};
        case Side::DEMON:
            return {C(0xFF5252), C(0x5A0000), C(0xFF9100), C(0xFF3D00)};
    }
    // Reached just by a value outside the enum: the switch names each Side and has no default.
    return {};
}

// The side goes in as its number, so Key("wheel", Side::DEMON) gives "heavenhell/bonus/wheel2".
// Two kinds of picture must not share a `what`, or they would share one cache entry.
std::string Key(const char* what, Side side) {
    return std::string("heavenhell/bonus/") + what + std::to_string(static_cast<int>(side));
}

// The gradient runs down the ring, pale at the top and dark gold at the bottom, as if lit from
// above.
void Halo(Canvas& k, Vec2 c, float r) {
    k.Fill(Shapes::Ring(c, r, r * 0.72f), Paint::Linear(c - Vec2{0, r}, c + Vec2{0, r}, C(0xFFF9C4), GOLD_DARK));
}

// One triangle mirrored about c by the factor -1 or 1. Y grows downwards, so the tip's negative
// offset points up: with r 70 it stands 66.5 out and 73.5 above c.
void Horns(Canvas& k, Vec2 c, float r) {
    for (const float side : {-1.0f, 1.0f}) {
        k.Fill(Contour{c + Vec2{side * r * 0.35f, -r * 0.2f}, c + Vec2{side * r * 0.95f, -r * 1.05f},
                       c + Vec2{side * r * 0.7f, -r * 0.1f}},
               Paint::Linear(c, c + Vec2{0, -r}, C(0x8B0000), C(0xFF6E40)));
    }
}

// Four feathers a side, each lower one shorter, closer in and fainter. With r 100 the top one is
// centred 75 out and 30 up with alpha 0.92, the bottom one 51 out and 36 down with alpha 0.62.
void Wings(Canvas& k, Vec2 c, float r) {
    for (const float side : {-1.0f, 1.0f}) {
        for (int f = 0; f < 4; ++f) {
            const float y = -r * 0.3f + r * 0.22f * static_cast<float>(f);
            k.Fill(Shapes::Ellipse(c + Vec2{side * (r * 0.75f - r * 0.08f * static_cast<float>(f)), y},
                                   {r * (0.55f - 0.08f * static_cast<float>(f)), r * 0.14f}),
                   Paint::Solid(C(0xFFFFFF).WithAlpha(0.92f - 0.1f * static_cast<float>(f))));
        }
    }
}

}  // namespace

std::shared_ptr<engine::Sprite> HeavenAndHellBonusArt::Backdrop() {
    // The key is fixed because this picture does not depend on a side.
    return engine::ArtCache::Get("heavenhell/bonus/backdrop", [] {
        Canvas k(1080, 1920);
        k.Fill(Shapes::RoundedRect({{0, 0}, {1080, 960}}, 0),
               Paint::Linear({0, 0}, {0, 960}, C(0x64B5F6), C(0xFFF8E1)));
        k.Fill(Shapes::RoundedRect({{0, 960}, {1080, 960}}, 0),
               Paint::Linear({0, 960}, {0, 1920}, C(0xFF6D00), C(0x1A0000)));
        // The rays fan out from (540, 120) to the horizon. Their feet run from x -228 for i 0 to
        // 1356 for i 11, past both edges of the canvas, so the fan fills the whole width.
        for (int i = 0; i < 12; ++i) {
            const float x = 60 + 90.0f * static_cast<float>(i);
            k.Fill(Shapes::Line({540, 120}, {x * 1.6f - 324, 960}, 26), Paint::Solid(C(0xFFFFFF).WithAlpha(0.08f)));
        }
        // Multiplying by a large step and taking the remainder scatters the clouds without a
        // random source, so the picture comes out the same each time. Cloud 4 lands at x 1388 %
        // 1080 = 308 and y 140 + 844 % 600 = 384.
        for (int i = 0; i < 7; ++i) {
            const Vec2 at{static_cast<float>((i * 347) % 1080), 140 + static_cast<float>((i * 211) % 600)};
            for (int p = 0; p < 4; ++p) {
                k.Fill(Shapes::Circle(at + Vec2{static_cast<float>(p) * 55 - 80, static_cast<float>(p % 2) * -25}, 60),
                       Paint::Solid(C(0xFFFFFF).WithAlpha(0.55f)));
            }
        }
        // Laid over the line at y 960 where the two gradients meet, to soften the join of sky and
        // fire.
        k.Fill(Shapes::Ellipse({540, 960}, {760, 90}),
               Paint::Radial({540, 960}, 760, C(0xFFF3E0).WithAlpha(0.9f), C(0xFFF3E0).WithAlpha(0)));
        // Each flame stands on the bottom edge with its tip 240 to 559 high. Flame 1 has x 131 and
        // h 337, so its tip is at y 1583. The uneven shoulders, at 0.6 and 0.55 of h, keep it from
        // looking like a plain triangle.
        for (int i = 0; i < 18; ++i) {
            const float x = static_cast<float>((i * 131) % 1080);
            const float h = 240 + static_cast<float>((i * 97) % 320);
            k.Fill(Contour{{x - 70, 1920},
                           {x - 10, 1920 - h * 0.6f},
                           {x + 10, 1920 - h},
                           {x + 40, 1920 - h * 0.55f},
                           {x + 80, 1920}},
                   Paint::Linear({x, 1920 - h}, {x, 1920}, C(0xFFD740).WithAlpha(0.8f), C(0xD50000).WithAlpha(0.2f)));
        }
        // The embers start at y 1000 and stay above 1880, so none floats up into the sky.
        for (int i = 0; i < 30; ++i) {
            const Vec2 at{static_cast<float>((i * 389) % 1080), 1000 + static_cast<float>((i * 523) % 880)};
            k.Fill(Shapes::Circle(at, 5), Paint::Solid(C(0xFFAB40).WithAlpha(0.8f)));
        }
        // The glow and gold edge behind the wheels stay still while they turn:
        // drawn here once rather than blended over the backdrop every frame.
        constexpr float R = WHEEL_PIXELS / 2.0f;
        // R is 410, so the glow reaches 450 and has faded to nothing there; a wheel at its own
        // size leaves the outer 40 pixels in view.
        k.Fill(Shapes::Circle(WHEEL_CENTRE, R + 40),
               Paint::Radial(WHEEL_CENTRE, R + 40, C(0xFFE57F).WithAlpha(0.9f), C(0xFFE57F).WithAlpha(0)));
        // Six pixels wider than the wheel, which leaves a thin dark gold edge round it.
        k.Fill(Shapes::Circle(WHEEL_CENTRE, R + 6), Paint::Solid(GOLD_DARK));
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> HeavenAndHellBonusArt::Wheel(Side side) {
    return engine::ArtCache::Get(Key("wheel", side), [side] {
        constexpr float R = WHEEL_PIXELS / 2.0f;
        const Vec2 c{R, R};
        const Look look = LookOf(side);
        Canvas k(WHEEL_PIXELS, WHEEL_PIXELS);
        // The outer 40 pixels are the rim band that carries the bulbs; the coloured sectors end at
        // 370.
        const float face = R - 40;
        // Sector i stands 30 x i degrees anticlockwise from the top, light and dark in turn.
        for (int i = 0; i < SECTORS; ++i) {
            const float turn = -30.0f * static_cast<float>(i);
            // Odd sectors are light and even ones dark. SECTORS must stay even, or the last sector
            // would match sector 0 beside it.
            const Color a = i % 2 == 1 ? look.light : look.dark;
            // Half a sector is 15 degrees; the extra half degree laps each one over its
            // neighbours, so no hairline shows at the joins.
            k.Fill(Shapes::Sector(c, R, turn - 15.5f, turn + 15.5f), Paint::Radial(c, R, GOLD_DARK, look.rim));
            k.Fill(Shapes::Sector(c, face, turn - 15.5f, turn + 15.5f),
                   Paint::Radial(c, face, Color::Lerp(a, Color::White(), 0.45f), a));
        }
        // A second pass, because a sector painted later would cover part of a spoke already drawn
        // on its border.
        for (int i = 0; i < SECTORS; ++i) {
            const float turn = -30.0f * static_cast<float>(i);
            // Turn + 15 is the border with the sector before: for i 1 it is -15, halfway between
            // -30 and 0.
            k.Fill(Shapes::Line(c, c + Shapes::Direction(turn + 15) * face, 5), Paint::Solid(look.rim));
            // Two bulbs a sector at 7.5 degrees either side of its middle put all 24 of them 15
            // degrees apart, also across the borders.
            for (const float angle : {-7.5f, 7.5f}) {
                const Vec2 at = c + Shapes::Direction(turn + angle) * (R - 20);
                k.Fill(Shapes::Circle(at, 10), Paint::Radial(at, 10, C(0xFFFFFF), look.glow));
            }
        }
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> HeavenAndHellBonusArt::Pendulum(Side side) {
    return engine::ArtCache::Get(Key("pendulum", side), [side] {
        constexpr float W = 220, H = 460;
        const Look look = LookOf(side);
        Canvas k(220, 460);
        k.Fill(Shapes::Circle({W / 2, 22}, 20), Paint::Radial({W / 2, 18}, 22, C(0xFFFFFF), GOLD_DARK));
        // The rod ends at y 310, below the bob's top edge at 290, so the bob painted later hides
        // its end.
        k.Fill(Shapes::Line({W / 2, 30}, {W / 2, H - 150}, 14),
               Paint::Linear({W / 2 - 7, 0}, {W / 2 + 7, 0}, GOLD, GOLD_DARK));
        const Vec2 bob{W / 2, H - 92};
        // Wings and horns go in before the bob, which covers their roots; the halo and the other
        // emblems come after it and lie on its face.
        if (side == Side::ANGEL) Wings(k, bob, 100);
        if (side == Side::DEMON) Horns(k, bob - Vec2{0, 30}, 70);
        k.Fill(Shapes::Circle(bob, 78), Paint::Radial(bob, 86, C(0xFFF8E1), GOLD_DARK));
        // Radius 64 on a disc of 78 leaves a gold ring 14 wide. The gradient's centre is moved up
        // and left so that the face looks domed.
        k.Fill(Shapes::Circle(bob, 64),
               Paint::Radial(bob - Vec2{18, 22}, 80, Color::Lerp(look.light, Color::White(), 0.5f), look.dark));
        if (side == Side::ANGEL) Halo(k, bob, 34);
        // The neutral pendulum shows both outcomes: a white right half and a dark left half.
        if (side == Side::NEUTRAL) {
            k.Fill(Shapes::Sector(bob, 40, 0, 180), Paint::Solid(C(0xFFFFFF)));
            k.Fill(Shapes::Sector(bob, 40, 180, 360), Paint::Solid(C(0x2B0B0B)));
        }
        if (side == Side::DEMON) k.Fill(Shapes::Star(bob, 40, 16, 5), Paint::Solid(C(0xFFAB00)));
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> HeavenAndHellBonusArt::Banner(Side side) {
    return engine::ArtCache::Get(Key("banner", side), [side] {
        constexpr float W = 1000, H = 200;
        const Look look = LookOf(side);
        Canvas k(1000, 200);
        k.Fill(Shapes::RoundedRect({{0, 0}, {W, H}}, 70), Paint::Linear({0, 0}, {0, H}, look.rim, GOLD_DARK));
        // Inset by 12 on each side, so the rim gradient below stays in view as a border.
        k.Fill(Shapes::RoundedRect({{12, 12}, {W - 24, H - 24}}, 60),
               Paint::Linear({0, 0}, {0, H}, Color::Lerp(look.dark, Color::White(), 0.25f),
                             Color::Lerp(look.dark, Color::Black(), 0.45f)));
        if (side == Side::ANGEL) {
            Wings(k, {110, H / 2}, 80);
            Wings(k, {W - 110, H / 2}, 80);
        } else {
            // Any side but ANGEL takes the horns, NEUTRAL included. They are set 40 below the
            // middle because they rise from their centre.
            Horns(k, {110, H / 2 + 40}, 60);
            Horns(k, {W - 110, H / 2 + 40}, 60);
        }
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> HeavenAndHellBonusArt::Arrow(Side side) {
    return engine::ArtCache::Get(Key("arrow", side), [side] {
        const Look look = LookOf(side);
        Canvas k(140, 170);
        // The tip is at the bottom, so the pointer stands above what it points at; the smaller
        // triangle inside it leaves a gold edge.
        k.Fill(Contour{{6, 6}, {134, 6}, {70, 164}}, Paint::Linear({0, 0}, {0, 170}, C(0xFFF8E1), GOLD_DARK));
        k.Fill(Contour{{26, 18}, {114, 18}, {70, 132}}, Paint::Linear({0, 0}, {0, 140}, look.light, look.dark));
        k.Fill(Shapes::Circle({70, 44}, 14), Paint::Solid(C(0xFFFFFF).WithAlpha(0.8f)));
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> HeavenAndHellBonusArt::Mark(Side side) {
    return engine::ArtCache::Get(Key("mark", side), [side] {
        const Look look = LookOf(side);
        Canvas k(64, 64);
        k.Fill(Shapes::Circle({32, 32}, 32), Paint::Radial({32, 32}, 32, look.glow, look.glow.WithAlpha(0)));
        k.Fill(Shapes::Star({32, 32}, 28, 12, 5), Paint::Linear({0, 4}, {0, 60}, C(0xFFFDE7), GOLD_DARK));
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> HeavenAndHellBonusArt::Spark() {
    return engine::ArtCache::Get("heavenhell/bonus/spark", [] {
        Canvas k(40, 40);
        // The outer colour is gold with no alpha, so the glow turns yellow as it fades instead of
        // ending in a hard disc.
        k.Fill(Shapes::Circle({20, 20}, 20), Paint::Radial({20, 20}, 20, C(0xFFFFFF), C(0xFFD54A).WithAlpha(0)));
        k.Fill(Shapes::Star({20, 20}, 20, 3, 4), Paint::Solid(C(0xFFFFFF)));
        return k.ToSprite();
    });
}
