/*
 * Paints the pictures of the mask game in code. Each public method asks ArtCache for a picture by
 * key and hands it a function that draws on a Canvas and returns the sprite. The helpers above
 * them draw the shared parts: masks, tile, banner and board. Shapes painted later cover earlier
 * ones, so the order of the fills matters throughout. Coordinates start at the top left with y
 * growing downwards, and angles are in degrees with 0 pointing up.
 */
#include "game/slots/themes/carnival/CarnivalBonusArt.h"

#include <cmath>
#include <string>
#include <utility>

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

namespace {

constexpr Color C(std::uint32_t rgb) { return Color::Rgb(rgb); }
const Color GOLD = C(0xFFD54A);
const Color GOLD_DARK = C(0x9A6A08);
const Color PURPLE = C(0x7B1FA2);
const Color MORETTA_TINT = C(0xB04AE8);
const Color BAUTA_TINT = C(0x35E0A0);
// What shows around the tray's rounded corners: drawn into its pictures, it
// makes them opaque, which the renderer copies instead of blending.
const Color NIGHT = C(0x110221);

// A diamond of the harlequin pattern.
Contour Diamond(Vec2 c, Vec2 half) {
    // The corners run top, right, bottom, left, and half holds the half width and half height, so
    // {49, 49} spans 98 by 98.
    return {c + Vec2{0, -half.y}, c + Vec2{half.x, 0}, c + Vec2{0, half.y}, c - Vec2{half.x, 0}};
}

// The moretta: a black velvet oval with round eye holes and a pearl button.
void Moretta(Canvas& k, Vec2 c, float r) {
    Path face(Shapes::Ellipse(c, {r * 0.62f, r * 0.8f}));
    face.AddHole(Shapes::Circle(c + Vec2{-r * 0.24f, -r * 0.12f}, r * 0.13f));
    face.AddHole(Shapes::Circle(c + Vec2{r * 0.24f, -r * 0.12f}, r * 0.13f));
    // This larger oval goes under the face, so it shows both as a rim around it and through the
    // eye holes.
    k.Fill(Shapes::Ellipse(c, {r * 0.7f, r * 0.88f}), Paint::Solid(C(0xE040FB)));
    k.Fill(face, Paint::Radial(c - Vec2{r * 0.2f, r * 0.35f}, r * 1.1f, C(0x5A2A70), C(0x0A0010)));
    k.Fill(Shapes::Ellipse(c + Vec2{0, r * 0.22f}, {r * 0.1f, r * 0.16f}), Paint::Solid(C(0x2A0A3A)));
    k.Fill(Shapes::Circle(c + Vec2{0, r * 0.52f}, r * 0.07f),
           Paint::Radial(c + Vec2{-r * 0.02f, r * 0.5f}, r * 0.08f, C(0xFFFFFF), C(0xC0B0D0)));
    // Five short rays fan over the top at -60, -30, 0, 30 and 60 degrees. They end at 1.08 r, so a
    // caller must leave a little room beyond r.
    for (int i = 0; i < 5; ++i) {
        const float a = -60 + 30.0f * static_cast<float>(i);
        k.Fill(Shapes::Line(c + Shapes::Direction(a) * r * 0.82f, c + Shapes::Direction(a) * r * 1.08f, r * 0.08f),
               Paint::Solid(i % 2 ? GOLD : C(0xE040FB)));
    }
}

// The bauta: a white and gold full face with a square jutting chin.
void Bauta(Canvas& k, Vec2 c, float r) {
    Contour shape;
    // Traces the brow in 25 points from -90 to 90 degrees, over the top; the four chin corners
    // then follow from one side to the other.
    for (int i = 0; i <= 24; ++i) {
        const float a = -90 + 180.0f * static_cast<float>(i) / 24;
        shape.push_back(c + Shapes::Direction(a) * Vec2{r * 0.6f, r * 0.7f} + Vec2{0, -r * 0.05f});
    }
    shape.push_back(c + Vec2{r * 0.5f, r * 0.55f});
    shape.push_back(c + Vec2{r * 0.18f, r * 0.85f});
    shape.push_back(c + Vec2{-r * 0.18f, r * 0.85f});
    shape.push_back(c + Vec2{-r * 0.5f, r * 0.55f});
    for (int i = 0; i <= 24; ++i) {
        const float a = 270 + 180.0f * static_cast<float>(i) / 24;
        shape.push_back(c + Shapes::Direction(a) * Vec2{r * 0.6f, r * 0.7f} + Vec2{0, -r * 0.05f});
    }
    // The backing oval ends 0.79 r below the centre while the chin reaches 0.85 r, so the chin
    // juts out past the rim.
    k.Fill(Shapes::Ellipse(c + Vec2{0, -r * 0.05f}, {r * 0.72f, r * 0.84f}), Paint::Solid(C(0x00BFA5)));
    Path face(shape);
    face.AddHole(Shapes::Ellipse(c + Vec2{-r * 0.24f, -r * 0.18f}, {r * 0.14f, r * 0.08f}));
    face.AddHole(Shapes::Ellipse(c + Vec2{r * 0.24f, -r * 0.18f}, {r * 0.14f, r * 0.08f}));
    k.Fill(face, Paint::Linear(c - Vec2{0, r * 0.7f}, c + Vec2{0, r * 0.85f}, C(0xFFFFFF), C(0xD8CBB0)));
    // The end angle is 450 rather than 90 so that the sweep rises from 270 through 360, which is
    // over the forehead and not under the chin.
    k.Fill(Shapes::Arc(c + Vec2{0, -r * 0.05f}, r * 0.6f, r * 0.07f, 270, 450), Paint::Solid(GOLD));
    k.Fill(Contour{c + Vec2{0, -r * 0.1f}, c + Vec2{r * 0.09f, r * 0.25f}, c + Vec2{-r * 0.09f, r * 0.25f}},
           Paint::Solid(C(0xC8B890)));
    for (const float side : {-1.0f, 1.0f}) {
        k.Fill(Shapes::Star(c + Vec2{side * r * 0.36f, r * 0.22f}, r * 0.09f, r * 0.03f, 4), Paint::Solid(GOLD));
    }
    k.Fill(Shapes::Line(c + Vec2{-r * 0.16f, r * 0.62f}, c + Vec2{r * 0.16f, r * 0.62f}, r * 0.04f),
           Paint::Solid(C(0xA08860)));
}

// The wild: a golden jester mask with three belled points and the word.
void WildMask(Canvas& k, Vec2 c, float r) {
    const Vec2 tips[] = {c + Vec2{-r * 0.78f, -r * 0.55f}, c + Vec2{0, -r * 0.9f}, c + Vec2{r * 0.78f, -r * 0.55f}};
    const Color colours[] = {C(0xD500F9), C(0x00BFA5), C(0xFF4081)};
    // The three points share one base line and differ only in the tip. Each is filled from the
    // centre outwards, darkening by 40 percent towards its tip, and its bell is painted on top.
    for (int i = 0; i < 3; ++i) {
        k.Fill(Contour{c + Vec2{-r * 0.45f, -r * 0.15f}, tips[i], c + Vec2{r * 0.45f, -r * 0.15f}},
               Paint::Linear(c, tips[i], colours[i], Color::Lerp(colours[i], Color::Black(), 0.4f)));
        k.Fill(Shapes::Circle(tips[i], r * 0.1f), Paint::Radial(tips[i], r * 0.12f, C(0xFFF6C0), GOLD_DARK));
    }
    // The mask is painted after the points and overlaps their base. Nothing lies behind its eye
    // holes, so the caller's background shows through them, unlike in the other two masks.
    Path mask(Shapes::Ellipse(c + Vec2{0, r * 0.1f}, {r * 0.7f, r * 0.32f}));
    mask.AddHole(Shapes::Ellipse(c + Vec2{-r * 0.3f, r * 0.08f}, {r * 0.16f, r * 0.09f}));
    mask.AddHole(Shapes::Ellipse(c + Vec2{r * 0.3f, r * 0.08f}, {r * 0.16f, r * 0.09f}));
    k.Fill(mask, Paint::Linear(c - Vec2{0, r * 0.2f}, c + Vec2{0, r * 0.45f}, C(0xFFF3A0), C(0xC08A10)));
    k.Glyphs("WILD", c + Vec2{0, r * 0.6f}, r * 0.26f, engine::FontFace::CondensedBold,
             Paint::Linear(c + Vec2{0, r * 0.5f}, c + Vec2{0, r * 0.8f}, C(0xFFFFFF), GOLD), 3, C(0x4A0060));
}

// A mask type without a case here paints nothing, while TintOf falls back to gold, so a new type
// needs a case in both.
void PaintMask(Canvas& k, TypeMask mask, Vec2 c, float r) {
    switch (mask) {
        case TypeMask::WILD:
            WildMask(k, c, r);
            break;
        case TypeMask::MORETTA:
            Moretta(k, c, r);
            break;
        case TypeMask::BAUTA:
            Bauta(k, c, r);
            break;
    }
}

Color TintOf(TypeMask mask) {
    switch (mask) {
        case TypeMask::WILD:
            return GOLD;
        case TypeMask::MORETTA:
            return MORETTA_TINT;
        case TypeMask::BAUTA:
            return BAUTA_TINT;
    }
    return GOLD;
}

// The enum's number is part of the cache keys, which keeps the pictures of different masks apart.
std::string Name(TypeMask mask) { return std::to_string(static_cast<int>(mask)); }

// A rounded tile with a gold rim: the frame of every button face.
void Tile(Canvas& k, float size, Color top, Color bottom) {
    // The gold shape is filled whole and the face laid over it, so the rim is what stays
    // uncovered: at size 190 the gold starts at 2 and the face at 11.4, about 9 units of rim.
    k.Fill(Shapes::RoundedRect({{2, 2}, {size - 4, size - 4}}, size * 0.16f),
           Paint::Linear({0, 0}, {0, size}, C(0xFFF0B0), GOLD_DARK));
    k.Fill(Shapes::RoundedRect({{size * 0.06f, size * 0.06f}, {size * 0.88f, size * 0.88f}}, size * 0.12f),
           Paint::Linear({0, 0}, {0, size}, top, bottom));
}

// The ribbon with its lit marquee behind the title, from its top-left corner.
void Banner(Canvas& k, Vec2 at) {
    constexpr float W = 1000, H = 220;
    const auto p = [at](float x, float y) { return at + Vec2{x, y}; };
    // The side notches sit at y 125, halfway between the ribbon's top at 30 and its bottom at 220,
    // and cut 60 units inwards.
    k.Fill(Contour{p(0, 30), p(W, 30), p(W - 60, H / 2 + 15), p(W, H), p(0, H), p(60, H / 2 + 15)},
           Paint::Linear(p(0, 0), p(0, H), C(0xFF4081), C(0x880E4F)));
    k.Fill(Shapes::RoundedRect({p(90, 0), {W - 180, H - 20}}, 40),
           Paint::Linear(p(0, 0), p(0, H), C(0xFFF0B0), GOLD_DARK));
    k.Fill(Shapes::RoundedRect({p(102, 12), {W - 204, H - 44}}, 32),
           Paint::Linear(p(0, 0), p(0, H), PURPLE, C(0x2A0845)));
    // Seven bulbs, 116 apart, run from x 150 to 846. At y 24 with radius 8 they stay inside the
    // purple plate, which begins at y 12.
    for (int i = 0; i < 7; ++i)
        k.Fill(Shapes::Circle(p(150 + 116.0f * static_cast<float>(i), 24), 8), Paint::Solid(C(0xFFF6C0)));
}

// The board's gold-rimmed felt.
void BoardFrame(Canvas& k, const engine::Rect& area) {
    k.Fill(Shapes::RoundedRect(area, 40), Paint::Linear(area.min, {area.min.x, area.Max().y}, C(0xFFE082), GOLD_DARK));
    const engine::Rect felt{area.min + Vec2{10, 10}, area.size - Vec2{20, 20}};
    k.Fill(Shapes::RoundedRect(felt, 32),
           Paint::Linear(felt.min, {felt.min.x, felt.Max().y}, C(0x5E1F80), C(0x2A0845)));
    // The pattern has fixed steps that don't follow the area: 10 columns of 98 and 8 rows of 97.5
    // cover 980 by 780, the felt of a 1000 by 800 board. Another board size needs other steps or
    // counts.
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 10; ++col) {
            // Every second cell is left out, which gives the chequered look.
            if ((row + col) % 2) continue;
            const Vec2 at = felt.min + Vec2{49 + 98.0f * static_cast<float>(col), 49 + 97.5f * static_cast<float>(row)};
            k.Fill(Diamond(at, {49, 49}), Paint::Solid(C(0x7B1FA2).WithAlpha(0.35f)));
        }
    }
}

}  // namespace

std::shared_ptr<engine::Sprite> CarnivalBonusArt::Backdrop() {
    return engine::ArtCache::Get("carnival/bonus/backdrop", [] {
        Canvas k(1080, 1920);
        k.Fill(Shapes::RoundedRect({{0, 0}, {1080, 1920}}, 0),
               Paint::Linear({0, 0}, {0, 1920}, BACKDROP_TOP, BACKDROP_BOTTOM));
        // The lamps stand 120 apart with a glow of radius 60, so neighbouring glows just touch and
        // the row fills the width from 0 to 1080.
        for (int i = 0; i < 9; ++i) {
            const Vec2 at{60 + 120.0f * static_cast<float>(i), 70};
            k.Fill(Shapes::Circle(at, 60),
                   Paint::Radial(at, 60, C(0xFFE57F).WithAlpha(0.5f), C(0xFFE57F).WithAlpha(0)));
            k.Fill(Shapes::Circle(at, 12), Paint::Solid(i % 2 ? C(0xFF4081) : C(0xFFE57F)));
        }
        // The circle's centre is far above the picture, so only its lowest part shows: a shallow
        // cord that hangs to about y 130 in the middle and leaves through the top edge near the
        // sides.
        k.Fill(Shapes::Arc({540, -900}, 1030, 10, 150, 210), Paint::Solid(GOLD.WithAlpha(0.6f)));
        k.Fill(Shapes::Circle({540, 900}, 700),
               Paint::Radial({540, 900}, 700, C(0x9C27B0).WithAlpha(0.45f), C(0x9C27B0).WithAlpha(0)));
        const Color confetti[] = {C(0xFF4081), C(0x00E5FF), C(0xFFEA00), C(0x76FF03), C(0xE040FB)};
        // Multiplying by a large step and taking the remainder scatters the confetti without a
        // random source, so the picture is the same on each run. Piece 1 lands at x 467, y 160 +
        // 733 = 893, turned by 37 degrees.
        for (int i = 0; i < 70; ++i) {
            const Vec2 at{static_cast<float>((i * 467) % 1080), static_cast<float>(160 + (i * 733) % 1740)};
            const float turn = static_cast<float>((i * 37) % 180);
            k.Fill(Shapes::Line(at, at + Shapes::Direction(turn) * 22, 9),
                   Paint::Solid(confetti[i % 5].WithAlpha(0.55f)));
        }
        for (int i = 0; i < 24; ++i) {
            const Vec2 at{static_cast<float>((i * 613) % 1080), static_cast<float>(200 + (i * 419) % 1650)};
            k.Fill(Shapes::Star(at, 14, 4, 4), Paint::Solid(C(0xFFF6D0).WithAlpha(0.7f)));
        }
        // The still parts of the screen, drawn here once: a picture of its own
        // each would be blended over the backdrop every frame.
        Banner(k, BANNER_AT);
        BoardFrame(k, BOARD_FRAME);
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> CarnivalBonusArt::ButtonBack() {
    return engine::ArtCache::Get("carnival/bonus/button", [] {
        // S must match the canvas size given below it, since all the shapes are placed as
        // fractions of S.
        constexpr float S = 190;
        Canvas k(190, 190);
        Tile(k, S, C(0x6A1B9A), C(0x2A0845));
        k.Fill(Shapes::RoundedRect({{S * 0.1f, S * 0.1f}, {S * 0.8f, S * 0.8f}}, S * 0.1f),
               Paint::Linear({0, 0}, {0, S}, C(0x9C27B0), C(0x4A148C)));
        // The grid fills the inner panel exactly: the centres fall at 38, 76, 114 and 152, and
        // with a half size of 19 the diamonds reach from 19 to 171.
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                if ((row + col) % 2) continue;
                const Vec2 at{S * 0.1f + S * 0.2f * (static_cast<float>(col) + 0.5f),
                              S * 0.1f + S * 0.2f * (static_cast<float>(row) + 0.5f)};
                k.Fill(Diamond(at, {S * 0.1f, S * 0.1f}), Paint::Solid(C(0xD500F9).WithAlpha(0.45f)));
            }
        }
        const Vec2 c{S / 2, S / 2};
        // The dark disc covers the middle of the pattern, so the question mark stands on a plain
        // ground.
        k.Fill(Shapes::Circle(c, S * 0.26f), Paint::Radial(c, S * 0.26f, C(0x2A0845), C(0x12001E)));
        k.Glyphs("?", c, S * 0.3f, engine::FontFace::SerifBold,
                 Paint::Linear(c - Vec2{0, 30}, c + Vec2{0, 30}, C(0xFFF6C0), GOLD), 3, C(0x4A2A00));
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> CarnivalBonusArt::Face(TypeMask mask) {
    return engine::ArtCache::Get("carnival/bonus/face" + Name(mask), [mask] {
        constexpr float S = 190;
        Canvas k(190, 190);
        const Color tint = TintOf(mask);
        // The tile takes its colours from the mask's tint, 15 percent towards white at the top and
        // 60 percent towards black at the bottom.
        Tile(k, S, Color::Lerp(tint, Color::White(), 0.15f), Color::Lerp(tint, Color::Black(), 0.6f));
        // The light patch ends in the tint at zero alpha, so it melts into the tile without a
        // visible edge.
        k.Fill(Shapes::Circle({S / 2, S / 2}, S * 0.45f),
               Paint::Radial({S / 2, S / 2}, S * 0.45f, Color::White().WithAlpha(0.55f), tint.WithAlpha(0)));
        PaintMask(k, mask, {S / 2, S * 0.5f}, S * 0.36f);
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> CarnivalBonusArt::Glow(TypeMask mask) {
    return engine::ArtCache::Get("carnival/bonus/glow" + Name(mask), [mask] {
        constexpr float S = 190;
        Canvas k(190, 190);
        const Color tint = TintOf(mask);
        // There is no tile here: the glow reaches zero alpha at the canvas edge, which leaves the
        // corners of the picture clear.
        k.Fill(Shapes::Circle({S / 2, S / 2}, S / 2), Paint::Radial({S / 2, S / 2}, S / 2, tint, tint.WithAlpha(0)));
        k.Fill(Shapes::Star({S / 2, S / 2}, S * 0.5f, S * 0.3f, 12), Paint::Solid(Color::White().WithAlpha(0.25f)));
        // Drawn at 0.4 of the size against 0.36 on the face, so the mask is about a ninth larger
        // here: r is 76 instead of 68.4.
        PaintMask(k, mask, {S / 2, S / 2}, S * 0.4f);
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> CarnivalBonusArt::TrayBack(BottomPanel::Back back, bool mirrored) {
    // The key carries both arguments, because both change the picture: a mirrored RAINBOW ends in
    // 5m, the plain one in 5.
    const std::string key = "carnival/bonus/tray" + std::to_string(static_cast<int>(back)) + (mirrored ? "m" : "");
    return engine::ArtCache::Get(key, [back, mirrored] {
        constexpr float W = 900, H = 300;
        Canvas k(900, 300);
        struct Look {
            Color left, right;
        };
        const Color dim = C(0x3A2050);
        const Color red = C(0xD81B60);
        Look look{dim, dim};
        switch (back) {
            case BottomPanel::Back::DEFAULT:
                break;
            // BottomPanel gives this look, and GREEN_RED below, while only the left place is
            // filled; red then colours the side of the empty place.
            case BottomPanel::Back::PURPLE_RED:
                look = {MORETTA_TINT, red};
                break;
            case BottomPanel::Back::GREEN_RED:
                look = {BAUTA_TINT, red};
                break;
            case BottomPanel::Back::PURPLE:
                look = {MORETTA_TINT, MORETTA_TINT};
                break;
            case BottomPanel::Back::GREEN:
                look = {BAUTA_TINT, BAUTA_TINT};
                break;
            case BottomPanel::Back::RAINBOW:
                look = {MORETTA_TINT, BAUTA_TINT};
                break;
        }
        // Mirroring swaps the two side colours only, so the looks with equal sides come out the
        // same either way.
        if (mirrored) std::swap(look.left, look.right);
        k.Clear(NIGHT);
        k.Fill(Shapes::RoundedRect({{0, 0}, {W, H}}, 60), Paint::Linear({0, 0}, {0, H}, C(0xFFF0B0), GOLD_DARK));
        // The coloured face lies 12 units inside the gold shape, which leaves the rim, and runs
        // from the left colour to the right one, both darkened by 35 percent.
        k.Fill(Shapes::RoundedRect({{12, 12}, {W - 24, H - 24}}, 50),
               Paint::Linear({0, 0}, {W, 0}, Color::Lerp(look.left, Color::Black(), 0.35f),
                             Color::Lerp(look.right, Color::Black(), 0.35f)));
        if (back == BottomPanel::Back::RAINBOW) {
            const Color bands[] = {C(0xFF1744), C(0xFF9100), C(0xFFEA00), C(0x00E676), C(0x2979FF), C(0xD500F9)};
            // The six bands share a centre 60 units below the tray. Their radii fall from 330 to
            // 220 in steps of 22 at a width of 20, so a gap of 2 stays between them, and the sweep
            // from 290 to 430 passes over the top.
            for (int i = 0; i < 6; ++i) {
                k.Fill(Shapes::Arc({W / 2, H + 60}, 330 - 22.0f * static_cast<float>(i), 20, 290, 430),
                       Paint::Solid(bands[i].WithAlpha(0.6f)));
            }
        }
        // The two wells lie evenly about the middle, as 227 + 673 makes the width of 900. They are
        // painted after the rainbow so that the bands pass behind them.
        for (const float x : {227.0f, 673.0f}) {
            k.Fill(Shapes::Circle({x, H / 2}, 110),
                   Paint::Radial({x, H / 2}, 110, C(0x12001E), C(0x12001E).WithAlpha(0.2f)));
            k.Fill(Shapes::Ring({x, H / 2}, 112, 102), Paint::Solid(GOLD.WithAlpha(0.8f)));
        }
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> CarnivalBonusArt::Stone() {
    return engine::ArtCache::Get("carnival/bonus/stone", [] {
        Canvas k(160, 160);
        const Vec2 c{80, 80};
        k.Fill(Diamond(c, {70, 76}), Paint::Linear({10, 0}, {150, 0}, C(0xE1BEE7), C(0x80CBC4)));
        // The corners are top, right, centre and left, so this lightens only the upper half of the
        // stone as a facet.
        k.Fill(Contour{c + Vec2{0, -76}, c + Vec2{70, 0}, c, c + Vec2{-70, 0}},
               Paint::Solid(Color::White().WithAlpha(0.3f)));
        // The moretta's colour is on the left in the unmirrored picture, which fits
        // BottomPanel::StoneMirrored being false for a left moretta. The second diamond overlaps
        // this one from x 68 to 92 and, being translucent, mixes with it there.
        k.Fill(Diamond(c + Vec2{-18, 0}, {30, 40}), Paint::Solid(MORETTA_TINT.WithAlpha(0.8f)));
        k.Fill(Diamond(c + Vec2{18, 0}, {30, 40}), Paint::Solid(BAUTA_TINT.WithAlpha(0.6f)));
        k.Fill(Shapes::Star(c + Vec2{-22, -30}, 14, 4, 4), Paint::Solid(Color::White()));
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> CarnivalBonusArt::StoneGlow() {
    return engine::ArtCache::Get("carnival/bonus/stoneglow", [] {
        // The canvas has the same size and centre as the stone's, so the two pictures line up when
        // placed at one point.
        Canvas k(160, 160);
        k.Fill(Shapes::Circle({80, 80}, 80), Paint::Radial({80, 80}, 80, C(0xFFF6C0), C(0xFFD54A).WithAlpha(0)));
        k.Fill(Shapes::Star({80, 80}, 80, 20, 8), Paint::Solid(Color::White().WithAlpha(0.7f)));
        return k.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> CarnivalBonusArt::Sparkle() {
    return engine::ArtCache::Get("carnival/bonus/sparkle", [] {
        Canvas k(48, 48);
        // White fades into gold at zero alpha, so the halo turns warmer towards its rim.
        k.Fill(Shapes::Circle({24, 24}, 24), Paint::Radial({24, 24}, 24, Color::White(), C(0xFFD54A).WithAlpha(0)));
        // An inner radius of 4 against an outer one of 24 makes the four rays thin.
        k.Fill(Shapes::Star({24, 24}, 24, 4, 4), Paint::Solid(Color::White()));
        return k.ToSprite();
    });
}
