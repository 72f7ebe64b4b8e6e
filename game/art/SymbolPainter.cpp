/*
 * Paints symbol cards out of filled shapes and font glyphs. PaintCard lays down the face through
 * PaintCardFace, then hands an inset area to PaintMotif, which picks a drawing routine by motif.
 * Most routines place their shapes in a Frame, a centre and half size, so the same numbers work at
 * any resolution; characters take the whole area instead, so that they can grow a body in a tall
 * one. Later fills cover earlier ones, so the order of calls within a routine is the stacking
 * order from back to front.
 */
#include "game/art/SymbolPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/art/Shapes.h"
#include "game/art/ThemeArt.h"

using engine::Canvas;
using engine::Color;
using engine::Contour;
using engine::FontFace;
using engine::Paint;
using engine::Palette;
using engine::Path;
using engine::Rect;
using engine::Shapes;
using engine::Vec2;

namespace {

constexpr Color C(std::uint32_t rgb) { return Color::Rgb(rgb); }
const Color WHITE = Color::White();
const Color DARK = C(0x2A1A10);

// Moves only the red, green and blue towards black; the alpha of the input is put back after the
// blend, so see-through colours stay so.
Color Darker(Color c, float by) { return Color::Lerp(c, Color::Black(), by).WithAlpha(c.a); }
Color Lighter(Color c, float by) { return Color::Lerp(c, Color::White(), by).WithAlpha(c.a); }

// Both gradient points share the same x, so the colour changes with height alone.
Paint Vertical(const Rect& r, Color top, Color bottom) {
    return Paint::Linear(r.min, {r.min.x, r.Max().y}, top, bottom);
}
// Makes a disc look round: the gradient's centre sits up and to the left of the shape's, which
// puts the light spot there and the darker tone at the lower right.
Paint Shine(Vec2 c, float r, Color base) {
    return Paint::Radial(c - Vec2{r * 0.35f, r * 0.4f}, r * 1.4f, Lighter(base, 0.45f), Darker(base, 0.25f));
}

// The geometry every motif is laid out in: a square's centre and half size.
struct Frame {
    Vec2 c;
    float r;
    // Converts motif coordinates to pixels: (0, 0) is the centre, -1 and 1 are the edges of the
    // square, and y grows downwards. With centre (100, 100) and r 80, At(0.5, -0.5) is (140, 60).
    // Values beyond 1 are allowed and land outside the square, which hats and wings rely on.
    Vec2 At(float x, float y) const { return c + Vec2{x, y} * r; }
};

// The largest centred square that fits. An area of 200 by 300 at the origin gives centre (100,
// 150) and r 100, so a motif in a tall area keeps its proportions.
Frame SquareOf(const Rect& area) { return {area.Center(), std::min(area.size.x, area.size.y) * 0.5f}; }

// Positions and sizes are fractions of the frame's r. The white glint is moved left and up on both
// eyes rather than mirrored, so that the light seems to come from one side.
void Eyes(Canvas& k, const Frame& f, float spread, float y, float size) {
    for (float side : {-1.0f, 1.0f}) {
        k.Fill(Shapes::Circle(f.At(side * spread, y), f.r * size), Paint::Solid(DARK));
        k.Fill(Shapes::Circle(f.At(side * spread - size * 0.3f, y - size * 0.35f), f.r * size * 0.35f),
               Paint::Solid(WHITE));
    }
}

// The arc's centre lies above y by 0.6 of the width, and the arc covers 55 degrees to either side
// of straight down, taking zero degrees as up. The corners therefore end close to y and the middle
// dips about 0.4 of the width below it.
void Smile(Canvas& k, const Frame& f, float y, float width, Color color) {
    k.Fill(Shapes::Arc(f.At(0, y - width * 0.6f), f.r * width, f.r * 0.045f, 125, 235), Paint::Solid(color));
}

// Shared by the lion and the lioness. Without the mane the ears are larger and the face narrower,
// 0.5 instead of 0.58. The mane goes first because ears and face lie on top of it.
void LionHead(Canvas& k, const Frame& f, bool mane) {
    if (mane) {
        k.Fill(Shapes::Star(f.c, f.r * 0.95f, f.r * 0.72f, 16), Paint::Radial(f.c, f.r, C(0xD9772B), C(0x7A2E0B)));
        k.Fill(Shapes::Star(f.c, f.r * 0.8f, f.r * 0.62f, 16, 11),
               Paint::Radial(f.c, f.r * 0.8f, C(0xF0A040), C(0xA5481A)));
    }
    const float ear = mane ? 0.17f : 0.2f;
    for (float side : {-1.0f, 1.0f}) {
        k.Fill(Shapes::Circle(f.At(side * 0.42f, -0.45f), f.r * ear), Paint::Solid(C(0xC98B3A)));
        k.Fill(Shapes::Circle(f.At(side * 0.42f, -0.45f), f.r * ear * 0.55f), Paint::Solid(C(0x8A4B1E)));
    }
    k.Fill(Shapes::Ellipse(f.At(0, 0.05f), {f.r * (mane ? 0.58f : 0.5f), f.r * 0.6f}),
           Paint::Radial(f.At(0, -0.1f), f.r * 0.7f, C(0xFFD27A), C(0xD8902E)));
    // The muzzle has to be in place before the nose and the mouth, which sit on it.
    k.Fill(Shapes::Ellipse(f.At(0, 0.32f), {f.r * 0.3f, f.r * 0.22f}), Paint::Solid(C(0xFFF3DC)));
    k.Fill(Contour{f.At(-0.12f, 0.14f), f.At(0.12f, 0.14f), f.At(0, 0.27f)}, Paint::Solid(C(0x4E2A14)));
    Eyes(k, f, 0.22f, -0.08f, 0.075f);
    Smile(k, f, 0.42f, 0.12f, C(0x4E2A14));
}

void Elephant(Canvas& k, const Frame& f) {
    const Color grey = C(0x90A4AE);
    // The ears come before the head, so the head hides their inner edges.
    for (float side : {-1.0f, 1.0f}) {
        k.Fill(Shapes::Ellipse(f.At(side * 0.52f, -0.05f), {f.r * 0.42f, f.r * 0.55f}),
               Paint::Solid(Darker(grey, 0.15f)));
        k.Fill(Shapes::Ellipse(f.At(side * 0.55f, -0.05f), {f.r * 0.28f, f.r * 0.4f}), Paint::Solid(C(0xE8A9A9)));
    }
    k.Fill(Shapes::Circle(f.At(0, -0.12f), f.r * 0.48f), Shine(f.At(0, -0.12f), f.r * 0.48f, grey));
    // The trunk has the head's base grey and starts inside the head circle, so the two read as one
    // piece; the tusks are then drawn over it.
    k.Fill(Shapes::Stroke({f.At(0, 0.05f), f.At(0.02f, 0.4f), f.At(0.12f, 0.72f), f.At(0.3f, 0.78f)}, f.r * 0.22f),
           Paint::Solid(grey));
    for (float side : {-1.0f, 1.0f}) {
        k.Fill(Shapes::Stroke({f.At(side * 0.2f, 0.22f), f.At(side * 0.3f, 0.45f), f.At(side * 0.22f, 0.58f)},
                              f.r * 0.07f),
               Paint::Solid(C(0xFFFDF0)));
    }
    Eyes(k, f, 0.2f, -0.18f, 0.065f);
}

void Acacia(Canvas& k, const Frame& f) {
    // The setting sun is the backmost layer; ground, trunk and canopy are silhouetted against it.
    k.Fill(Shapes::Circle(f.At(0.1f, -0.15f), f.r * 0.55f),
           Paint::Radial(f.At(0.1f, -0.15f), f.r * 0.55f, C(0xFFF176), C(0xFF7043)));
    k.Fill(Shapes::Ellipse(f.At(0, 0.78f), {f.r * 0.95f, f.r * 0.16f}), Paint::Solid(C(0x8D6E36)));
    k.Fill(Shapes::Stroke({f.At(-0.05f, 0.75f), f.At(0, 0.2f), f.At(-0.35f, -0.12f)}, f.r * 0.1f),
           Paint::Solid(C(0x3E2410)));
    k.Fill(Shapes::Stroke({f.At(0, 0.2f), f.At(0.35f, -0.1f)}, f.r * 0.08f), Paint::Solid(C(0x3E2410)));
    // The three ellipses form one path so that a single gradient runs across the whole canopy and
    // no seams show where they overlap. It is filled after the branches to hide their ends.
    Path canopy(Shapes::Ellipse(f.At(-0.3f, -0.2f), {f.r * 0.45f, f.r * 0.15f}));
    canopy.Add(Shapes::Ellipse(f.At(0.3f, -0.18f), {f.r * 0.42f, f.r * 0.14f}));
    canopy.Add(Shapes::Ellipse(f.At(0, -0.3f), {f.r * 0.5f, f.r * 0.14f}));
    k.Fill(canopy, Paint::Linear(f.At(0, -0.45f), f.At(0, -0.05f), C(0x558B2F), C(0x1B3D12)));
}

void TribalMask(Canvas& k, const Frame& f) {
    Path mask(Shapes::Ellipse(f.c, {f.r * 0.5f, f.r * 0.85f}));
    // The eyes are real holes, so the card face shows through them. The later stripes at -0.55,
    // 0.1 and 0.45 keep clear of the eye band, which spans -0.27 to -0.13.
    mask.AddHole(Shapes::Ellipse(f.At(-0.2f, -0.2f), {f.r * 0.13f, f.r * 0.07f}));
    mask.AddHole(Shapes::Ellipse(f.At(0.2f, -0.2f), {f.r * 0.13f, f.r * 0.07f}));
    k.Fill(mask, Paint::Linear(f.At(-0.5f, 0), f.At(0.5f, 0), C(0x8D4E1E), C(0x4A2408)));
    for (float y : {-0.55f, 0.1f, 0.45f})
        k.Fill(Shapes::Line(f.At(-0.4f, y), f.At(0.4f, y), f.r * 0.06f), Paint::Solid(C(0xFFC107)));
    k.Fill(Shapes::RoundedRect({f.At(-0.15f, 0.22f), {f.r * 0.3f, f.r * 0.14f}}, f.r * 0.05f),
           Paint::Solid(C(0xF5F5F5)));
    k.Fill(Contour{f.At(0, -0.1f), f.At(0.08f, 0.12f), f.At(-0.08f, 0.12f)}, Paint::Solid(C(0xE65100)));
}

// Draws the full outline first and lays two lighter facets over it. The facets reuse corners of
// the outline, such as (0, 0.8), so moving one of those points means changing it in each contour
// that has it.
void Gem(Canvas& k, const Frame& f, Color base) {
    const Contour outline{f.At(-0.45f, -0.35f), f.At(0.45f, -0.35f), f.At(0.75f, -0.05f), f.At(0, 0.8f),
                          f.At(-0.75f, -0.05f)};
    k.Fill(outline, Paint::Linear(f.At(0, -0.4f), f.At(0, 0.8f), Lighter(base, 0.3f), Darker(base, 0.4f)));
    k.Fill(Contour{f.At(-0.45f, -0.35f), f.At(0.45f, -0.35f), f.At(0.3f, -0.05f), f.At(-0.3f, -0.05f)},
           Paint::Solid(Lighter(base, 0.55f)));
    k.Fill(Contour{f.At(-0.3f, -0.05f), f.At(0.3f, -0.05f), f.At(0, 0.8f)}, Paint::Solid(Lighter(base, 0.15f)));
    k.Fill(Shapes::Star(f.At(-0.25f, -0.2f), f.r * 0.14f, f.r * 0.03f, 4), Paint::Solid(WHITE));
}

void Helmet(Canvas& k, const Frame& f) {
    // Horns go under the dome and the band, which cover their roots. Mirroring is done by
    // multiplying x with the side.
    for (float side : {-1.0f, 1.0f}) {
        k.Fill(Contour{f.At(side * 0.4f, 0.0f), f.At(side * 0.85f, -0.4f), f.At(side * 0.9f, -0.85f),
                       f.At(side * 0.55f, -0.3f)},
               Paint::Linear(f.At(0, -0.8f), f.At(0, 0), C(0xFFFDE7), C(0xC8B68A)));
    }
    Contour dome = Shapes::Sector(f.At(0, 0.15f), f.r * 0.55f, -90, 90);
    k.Fill(dome, Shine(f.At(0, -0.1f), f.r * 0.55f, C(0x9EAAB3)));
    k.Fill(Shapes::RoundedRect({f.At(-0.6f, 0.08f), {f.r * 1.2f, f.r * 0.18f}}, f.r * 0.05f),
           Paint::Solid(C(0xA1887F)));
    k.Fill(Shapes::RoundedRect({f.At(-0.06f, 0.1f), {f.r * 0.12f, f.r * 0.5f}}, f.r * 0.04f),
           Paint::Solid(C(0x78909C)));
    // The rivets leave out the middle, where the nose guard runs from -0.06 to 0.06.
    for (float x : {-0.45f, -0.25f, 0.25f, 0.45f})
        k.Fill(Shapes::Circle(f.At(x, 0.17f), f.r * 0.04f), Paint::Solid(C(0xFFD54F)));
}

void Longship(Canvas& k, const Frame& f) {
    k.Fill(Shapes::Line(f.At(0, 0.35f), f.At(0, -0.8f), f.r * 0.06f), Paint::Solid(C(0x4E342E)));
    // The sail hides most of the mast, and the hull painted later covers the mast's foot at 0.35.
    const Rect sail{f.At(-0.45f, -0.72f), {f.r * 0.9f, f.r * 0.8f}};
    k.Fill(Shapes::RoundedRect(sail, f.r * 0.06f), Paint::Solid(C(0xF5F5F5)));
    // Stripe positions are fractions of the sail's width: 0.12 to 0.28, 0.42 to 0.58 and 0.72 to
    // 0.88, which leaves an equal margin of 0.12 at both sides.
    for (int i = 0; i < 3; ++i) {
        k.Fill(Shapes::RoundedRect({sail.min + Vec2{sail.size.x * (0.12f + 0.3f * static_cast<float>(i)), 0},
                                    {sail.size.x * 0.16f, sail.size.y}},
                                   0),
               Paint::Solid(C(0xC62828)));
    }
    // The points run along the deck from left to right and return along the keel. The raised ends
    // at 0.05 against 0.3 amidships give the hull its curve.
    const Contour hull{f.At(-0.9f, 0.05f), f.At(-0.7f, 0.3f),  f.At(0.7f, 0.3f),
                       f.At(0.9f, 0.05f),  f.At(0.65f, 0.55f), f.At(-0.65f, 0.55f)};
    k.Fill(hull, Paint::Linear(f.At(0, 0.1f), f.At(0, 0.55f), C(0xA1662F), C(0x4E2A10)));
    k.Fill(Shapes::Stroke({f.At(0.8f, 0.1f), f.At(0.92f, -0.25f), f.At(0.78f, -0.38f)}, f.r * 0.09f),
           Paint::Solid(C(0x6D4C2F)));
    for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
        k.Fill(Shapes::Circle(f.At(x, 0.38f), f.r * 0.08f), Paint::Solid(C(0xFFC107)));
    for (float x : {-0.6f, 0.0f, 0.6f}) {
        k.Fill(Shapes::Arc(f.At(x, 0.8f), f.r * 0.25f, f.r * 0.08f, -70, 70), Paint::Solid(C(0x29B6F6)));
    }
}

void RoundShield(Canvas& k, const Frame& f) {
    k.Fill(Shapes::Circle(f.c, f.r * 0.85f), Paint::Solid(C(0x78909C)));
    // Quarters alternate by the parity of i, so opposite quarters match: 0 and 2 are red, 1 and 3
    // are white.
    for (int i = 0; i < 4; ++i) {
        const float from = static_cast<float>(i) * 90;
        k.Fill(Shapes::Sector(f.c, f.r * 0.75f, from, from + 90), Paint::Solid(i % 2 ? C(0xF5F5F5) : C(0xC62828)));
    }
    // The ring fills exactly the gap between the quarters' radius, 0.75, and the edge of the disc,
    // 0.85. The boss after it hides the point where the quarters meet.
    k.Fill(Shapes::Ring(f.c, f.r * 0.85f, f.r * 0.75f),
           Paint::Linear(f.At(0, -0.85f), f.At(0, 0.85f), C(0xE0E0E0), C(0x546E7A)));
    k.Fill(Shapes::Circle(f.c, f.r * 0.2f), Shine(f.c, f.r * 0.2f, C(0xB0BEC5)));
}

void Hammer(Canvas& k, const Frame& f) {
    // The handle reaches up to -0.2 while the head ends at -0.15, so the head drawn later overlaps
    // the joint.
    k.Fill(Shapes::RoundedRect({f.At(-0.09f, -0.2f), {f.r * 0.18f, f.r * 1.0f}}, f.r * 0.05f),
           Paint::Solid(C(0x6D4C41)));
    for (float y : {0.2f, 0.4f, 0.6f})
        k.Fill(Shapes::Line(f.At(-0.1f, y), f.At(0.1f, y + 0.06f), f.r * 0.04f), Paint::Solid(C(0x3E2723)));
    k.Fill(Shapes::Circle(f.At(0, 0.85f), f.r * 0.1f), Paint::Solid(C(0xFFC107)));
    const Rect head{f.At(-0.65f, -0.75f), {f.r * 1.3f, f.r * 0.6f}};
    k.Fill(Shapes::RoundedRect(head, f.r * 0.12f),
           Paint::Linear(head.min, {head.min.x, head.Max().y}, C(0xECEFF1), C(0x607D8B)));
    k.Fill(Shapes::Star(f.At(0, -0.45f), f.r * 0.16f, f.r * 0.07f, 6), Paint::Solid(C(0x29B6F6)));
}

void Drum(Canvas& k, const Frame& f) {
    const Rect body{f.At(-0.55f, -0.35f), {f.r * 1.1f, f.r * 1.1f}};
    k.Fill(Shapes::RoundedRect(body, f.r * 0.12f),
           Paint::Linear(body.min, {body.Max().x, body.min.y}, C(0x6D3B14), C(0xB8702E)));
    // Five columns of 0.22 add up to the body's width of 1.1. In each, a yellow triangle points
    // down and an orange one points up, and they meet at y 0.2; the first column spans x -0.55 to
    // -0.33.
    for (int i = 0; i < 5; ++i) {
        const float x = -0.55f + 0.22f * static_cast<float>(i);
        k.Fill(Contour{f.At(x, -0.25f), f.At(x + 0.22f, -0.25f), f.At(x + 0.11f, 0.2f)}, Paint::Solid(C(0xFFC107)));
        k.Fill(Contour{f.At(x + 0.11f, 0.2f), f.At(x, 0.65f), f.At(x + 0.22f, 0.65f)}, Paint::Solid(C(0xD84315)));
    }
    // The drumhead goes over the body's top edge, which turns the flat rectangle into a cylinder
    // seen slightly from above.
    k.Fill(Shapes::Ellipse(f.At(0, -0.35f), {f.r * 0.55f, f.r * 0.18f}),
           Paint::Radial(f.At(0, -0.38f), f.r * 0.5f, C(0xFFF3D6), C(0xD7B98A)));
    k.Fill(Shapes::Stroke({f.At(-0.75f, -0.85f), f.At(-0.2f, -0.45f)}, f.r * 0.07f), Paint::Solid(C(0x4E342E)));
    k.Fill(Shapes::Circle(f.At(-0.75f, -0.85f), f.r * 0.1f), Paint::Solid(C(0xF5F5F5)));
}

void Sun(Canvas& k, const Frame& f) {
    k.Fill(Shapes::Star(f.c, f.r * 0.92f, f.r * 0.55f, 14), Paint::Radial(f.c, f.r, C(0xFFEB3B), C(0xFF9800)));
    k.Fill(Shapes::Circle(f.c, f.r * 0.52f), Paint::Radial(f.At(-0.15f, -0.15f), f.r * 0.6f, C(0xFFFDE7), C(0xFFB300)));
    // The face uses a frame shrunk to 0.8, which scales both placement and size: an eye spread of
    // 0.2 lands at 0.16 of the full frame.
    Eyes(k, {f.c, f.r * 0.8f}, 0.2f, -0.08f, 0.06f);
    Smile(k, {f.c, f.r * 0.8f}, 0.28f, 0.18f, C(0xE65100));
}

void Snowman(Canvas& k, const Frame& f) {
    k.Fill(Shapes::Circle(f.At(0, 0.42f), f.r * 0.45f), Shine(f.At(0, 0.42f), f.r * 0.45f, C(0xE3F2FD)));
    k.Fill(Shapes::Circle(f.At(0, -0.18f), f.r * 0.32f), Shine(f.At(0, -0.18f), f.r * 0.32f, C(0xE3F2FD)));
    // The corner radii of the hat are plain pixels, unlike its sides, and do not grow with the
    // picture.
    k.Fill(Shapes::RoundedRect({f.At(-0.28f, -0.62f), {f.r * 0.56f, f.r * 0.1f}}, 2), Paint::Solid(C(0x263238)));
    k.Fill(Shapes::RoundedRect({f.At(-0.18f, -0.9f), {f.r * 0.36f, f.r * 0.32f}}, 3), Paint::Solid(C(0x263238)));
    k.Fill(Contour{f.At(0, -0.16f), f.At(0.32f, -0.1f), f.At(0, -0.08f)}, Paint::Solid(C(0xFF6F00)));
    Eyes(k, f, 0.11f, -0.26f, 0.04f);
    // The scarf lies at 0.1, where the head, reaching down to 0.14, overlaps the body, reaching up
    // to -0.03, and so covers the join.
    k.Fill(Shapes::Line(f.At(-0.3f, 0.1f), f.At(0.3f, 0.1f), f.r * 0.1f), Paint::Solid(C(0xD32F2F)));
    for (float y : {0.3f, 0.5f}) k.Fill(Shapes::Circle(f.At(0, y), f.r * 0.05f), Paint::Solid(C(0x263238)));
}

// Also used at a reduced size as an ornament on a hat, so it must stay within its frame: petals
// centred at 0.45 with radius 0.32 reach 0.77.
void Flower(Canvas& k, const Frame& f) {
    Path petals;
    // Petals stand 60 degrees apart, which puts neighbouring centres 0.45 from each other. That is
    // less than two radii, 0.64, so they overlap without gaps.
    for (int i = 0; i < 6; ++i)
        petals.Add(Shapes::Circle(f.c + Shapes::Direction(static_cast<float>(i) * 60) * (f.r * 0.45f), f.r * 0.32f));
    k.Fill(petals, Paint::Radial(f.c, f.r * 0.8f, C(0xFFF0F5), C(0xEC407A)));
    // The petals stop 0.13 short of the centre, and this disc of 0.26 closes the opening.
    k.Fill(Shapes::Circle(f.c, f.r * 0.26f), Paint::Radial(f.c, f.r * 0.26f, C(0xFFF59D), C(0xFFA000)));
}

// Draws a motif from a single font character, so the look depends on the font behind the chosen
// face. The size is a multiple of r: at r 100 a size of 1.5 asks for a height of 150. The gradient
// spans that same height around the centre.
void GlyphMotif(Canvas& k, const Frame& f, const char* glyph, float size, Color light, Color dark, Color rim,
                FontFace face = FontFace::Sans) {
    // The outline is 5 percent of r cut to whole pixels, but at least 2, so that small icons keep
    // a visible rim: r 100 gives 5, and r 30 gives 1, raised to 2.
    k.Glyphs(glyph, f.c, f.r * size, face, Paint::Linear(f.At(0, -size * 0.5f), f.At(0, size * 0.5f), light, dark),
             std::max(2, static_cast<int>(f.r * 0.05f)), rim);
}

void VenetianMask(Canvas& k, const Frame& f, Color base) {
    Contour shape;
    // Traces the upper edge from left to right. The height is -0.37 in the middle, where t is 0,
    // and falls to -0.10 at the tips, where t is -1 or 1.
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f * 2 - 1;  // -1..1 across
        shape.push_back(f.At(t * 0.85f, -0.25f - 0.12f * (1 - t * t) + 0.15f * t * t));
    }
    // Returns along the lower edge from right to left, so that the outline closes without crossing
    // itself. It drops from 0.25 towards 0.37 at the tips, and the middle fifth is lifted by 0.1
    // to leave room for the nose.
    for (int i = 40; i >= 0; --i) {
        const float t = static_cast<float>(i) / 40.0f * 2 - 1;
        shape.push_back(f.At(t * 0.85f, 0.25f + 0.12f * std::abs(t) - (std::abs(t) < 0.2f ? 0.1f : 0.0f)));
    }
    Path mask(shape);
    // The eye openings are holes, so whatever was painted before, such as a character's face,
    // shows through.
    mask.AddHole(Shapes::Ellipse(f.At(-0.38f, 0.0f), {f.r * 0.2f, f.r * 0.11f}));
    mask.AddHole(Shapes::Ellipse(f.At(0.38f, 0.0f), {f.r * 0.2f, f.r * 0.11f}));
    k.Fill(Shapes::Stroke({f.At(0.6f, -0.3f), f.At(0.75f, -0.7f), f.At(0.6f, -0.95f)}, f.r * 0.16f),
           Paint::Solid(C(0x00BFA5)));
    k.Fill(mask, Paint::Linear(f.At(0, -0.4f), f.At(0, 0.4f), Lighter(base, 0.35f), Darker(base, 0.35f)));
    for (float x : {-0.65f, 0.0f, 0.65f})
        k.Fill(Shapes::Star(f.At(x, -0.3f), f.r * 0.08f, f.r * 0.03f, 4), Paint::Solid(WHITE));
}

// The palette affects only the left horn, through its accent; the other colours are fixed.
void JesterHat(Canvas& k, const Frame& f, const Palette& p) {
    const Color colours[] = {p.accent, C(0xD500F9), C(0xFFAB00)};
    const Vec2 tips[] = {f.At(-0.85f, -0.35f), f.At(0, -0.9f), f.At(0.85f, -0.35f)};
    for (int i = 0; i < 3; ++i) {
        const Vec2 base = f.At(-0.4f + 0.4f * static_cast<float>(i), 0.25f);
        // Each horn is 0.3 wide at the foot and shifted by 0.4 per step: the first stands on x
        // -0.55 to -0.25, the last on 0.25 to 0.55. The fourth point, at 0.25, dents the lower
        // edge, which the band starting at that height covers.
        k.Fill(Contour{f.At(-0.55f + 0.4f * static_cast<float>(i), 0.3f), tips[i],
                       f.At(-0.25f + 0.4f * static_cast<float>(i), 0.3f), base},
               Paint::Linear(tips[i], base, Lighter(colours[i], 0.3f), Darker(colours[i], 0.3f)));
        k.Fill(Shapes::Circle(tips[i], f.r * 0.12f), Shine(tips[i], f.r * 0.12f, C(0xFFD600)));
    }
    k.Fill(Shapes::RoundedRect({f.At(-0.65f, 0.25f), {f.r * 1.3f, f.r * 0.28f}}, f.r * 0.1f),
           Paint::Solid(C(0xFFD600)));
    for (float x : {-0.45f, 0.0f, 0.45f})
        k.Fill(Shapes::Star(f.At(x, 0.39f), f.r * 0.1f, f.r * 0.04f, 4), Paint::Solid(C(0xD50000)));
}

void HaloWings(Canvas& k, const Frame& f) {
    for (float side : {-1.0f, 1.0f}) {
        // Each further feather sits 0.13 outwards and 0.1 higher and is shorter by 0.05, which
        // fans the wing out. The fourth is centred at x 0.69, y -0.15.
        for (int i = 0; i < 4; ++i) {
            const float fi = static_cast<float>(i);
            // The gradient is tied to the frame and not to the feather, so shading continues
            // across the whole wing.
            k.Fill(Shapes::Ellipse(f.At(side * (0.3f + 0.13f * fi), 0.15f - 0.1f * fi),
                                   {f.r * 0.2f, f.r * (0.45f - 0.05f * fi)}),
                   Paint::Linear(f.At(0, -0.4f), f.At(0, 0.6f), WHITE, C(0xBBDEFB)));
        }
    }
    Path halo(Shapes::Ellipse(f.At(0, -0.45f), {f.r * 0.5f, f.r * 0.17f}));
    halo.AddHole(Shapes::Ellipse(f.At(0, -0.45f), {f.r * 0.36f, f.r * 0.09f}));
    k.Fill(halo, Paint::Linear(f.At(0, -0.62f), f.At(0, -0.28f), C(0xFFF59D), C(0xFFA000)));
    k.Fill(Shapes::Star(f.At(0, 0.25f), f.r * 0.25f, f.r * 0.1f, 4), Paint::Solid(C(0xFFE082)));
}

// Builds the outline from 48 points around a circle, starting at the tip. Despite its name, the
// inner colour belongs to the tip and the outer one to the base, as the gradient runs from top to
// bottom.
void Flame(Canvas& k, const Frame& f, float scale, Color outer, Color inner) {
    Contour flame;
    for (int i = 0; i < 48; ++i) {
        const float a = static_cast<float>(i) / 48.0f * 6.2831853f;
        const float s = std::sin(a), c = std::cos(a);
        // Five ripples per turn widen and narrow the sides by up to 12 percent; only x is
        // affected.
        const float wobble = 1 + 0.12f * std::sin(a * 5);
        // The upper half is stretched to 0.95 and the lower one kept to 0.55. At scale 1, with the
        // fixed shift of 0.15, the flame spans -0.8 to 0.7, the same range as the gradient.
        const float y = c > 0 ? -c * 0.95f : -c * 0.55f;
        // The max term pinches only the upper half, up to 45 percent narrower towards the tip, and
        // leaves the base round.
        flame.push_back(f.At(s * 0.5f * wobble * (1 - 0.45f * std::max(0.0f, c)) * scale, (y * scale) + 0.15f));
    }
    k.Fill(flame, Paint::Linear(f.At(0, -0.8f * scale), f.At(0, 0.7f * scale), inner, outer));
}

// The colours that set one character apart from another. The motif travels along because Body,
// Headgear and Character branch on it; the accent colours the belt.
struct CharacterLook {
    Motif motif;
    Color skin, hair, outfit, accent;
};

// Supplies the colours for the motifs that PaintMotif passes on to Character. A motif without a
// case here gets a plain figure in the palette's accent and rim colours, so a new character still
// draws before it has its own look.
CharacterLook LookOf(Motif motif, const Palette& p) {
    switch (motif) {
        case Motif::Viking:
            return {motif, C(0xF2C9A0), C(0xD2691E), C(0x5D4037), C(0x90A4AE)};
        case Motif::Shieldmaiden:
            return {motif, C(0xF6D5B8), C(0xFFD54F), C(0x1565C0), C(0xB0BEC5)};
        case Motif::SummerSister:
            return {motif, C(0xF8D2B0), C(0xFFB300), C(0xFF7043), C(0xFFEB3B)};
        case Motif::WinterSister:
            return {motif, C(0xFBE3D6), C(0xE1F5FE), C(0x4FC3F7), WHITE};
        case Motif::Harlequin:
            return {motif, C(0xFBE9E7), C(0x212121), C(0xD50000), p.accent};
        case Motif::Columbina:
            return {motif, C(0xF8D8C8), C(0x4E342E), C(0xAA00FF), C(0xFFD600)};
        case Motif::Angel:
            return {motif, C(0xFBE3D0), C(0xFFE082), C(0xE3F2FD), C(0xFFD54F)};
        case Motif::Devil:
            return {motif, C(0xE53935), C(0x212121), C(0x6A0000), C(0x212121)};
        default:
            return {motif, C(0xF2C9A0), C(0x5D4037), p.accent, p.rim};
    }
}

// Character asks this twice, once for the hair behind the body and once for the hair over the
// forehead, so both layers appear together or not at all.
bool HasLongHair(Motif motif) {
    return motif == Motif::Shieldmaiden || motif == Motif::SummerSister || motif == Motif::WinterSister ||
        motif == Motif::Columbina || motif == Motif::Angel;
}

// Paints a robe from the neck down to the bottom edge of the area, so the same code serves a
// square card and a tall picture. It reads the look's motif, outfit and accent only; skin and hair
// are left to the callers.
void Body(Canvas& k, const Rect& area, Vec2 neck, float headR, const CharacterLook& look) {
    const float bottom = area.Max().y;
    // Limits the hem to the area's width: in an area 100 wide with a head radius of 27, 2.1 radii
    // would be 56.7, so the half width is 46.
    const float half = std::min(area.size.x * 0.46f, headR * 2.1f);
    const Contour robe{
        neck + Vec2{-headR * 0.9f, 0}, neck + Vec2{headR * 0.9f, 0}, {neck.x + half, bottom}, {neck.x - half, bottom}};
    k.Fill(robe, Paint::Linear(neck, {neck.x, bottom}, Lighter(look.outfit, 0.2f), Darker(look.outfit, 0.35f)));
    k.Fill(Shapes::Ellipse(neck, {headR * 0.95f, headR * 0.3f}), Paint::Solid(Lighter(look.outfit, 0.1f)));
    if (look.motif == Motif::Harlequin) {
        const float size = headR * 0.5f;
        // Lays rows of five diamonds down to the hem. With a head radius of 20 the size is 10, so
        // rows are 20 pixels apart and columns 16. The belt comes later and covers the diamonds it
        // crosses.
        for (float y = neck.y + size; y < bottom; y += size * 2) {
            for (float x = -2; x <= 2; ++x) {
                k.Fill(Shapes::RegularPolygon({neck.x + x * size * 1.6f, y}, size * 0.8f, 4),
                       Paint::Solid(Darker(look.outfit, 0.5f)));
            }
        }
    }
    // The belt sits 35 percent of the way down, so it moves with the length of the robe while its
    // thickness follows the head.
    const float beltY = neck.y + (bottom - neck.y) * 0.35f;
    k.Fill(Shapes::RoundedRect({{neck.x - half * 0.6f, beltY}, {half * 1.2f, headR * 0.22f}}, headR * 0.05f),
           Paint::Solid(look.accent));
    k.Fill(Shapes::Circle({neck.x, beltY + headR * 0.11f}, headR * 0.16f),
           Shine({neck.x, beltY}, headR * 0.16f, C(0xFFD54F)));
}

// Works in the face's frame, where r is the head radius and y -1 the top of the head, so most of
// these shapes lie above -1 or beyond the sides. Motifs without a case go bareheaded.
void Headgear(Canvas& k, const Frame& f, const CharacterLook& look) {
    switch (look.motif) {
        case Motif::Viking:
        case Motif::Shieldmaiden: {
            const bool horns = look.motif == Motif::Viking;
            for (float side : {-1.0f, 1.0f}) {
                // Both helmets share the dome and the band; only the side pieces differ, horns for
                // one and wings for the other. They are filled before the dome so that it covers
                // their roots.
                const Contour horn = horns
                    ? Contour{f.At(side * 0.7f, -0.45f), f.At(side * 1.2f, -0.9f), f.At(side * 1.1f, -1.45f),
                              f.At(side * 0.85f, -0.75f), f.At(side * 0.5f, -0.6f)}
                    : Contour{f.At(side * 0.8f, -0.55f), f.At(side * 1.35f, -1.1f), f.At(side * 1.2f, -0.6f),
                              f.At(side * 1.35f, -0.5f), f.At(side * 0.85f, -0.3f)};
                k.Fill(horn, Paint::Solid(horns ? C(0xFFF8E1) : WHITE));
            }
            k.Fill(Shapes::Sector(f.At(0, -0.2f), f.r * 1.02f, -90, 90), Shine(f.At(0, -0.6f), f.r, C(0x9EAAB3)));
            k.Fill(Shapes::RoundedRect({f.At(-1.05f, -0.32f), {f.r * 2.1f, f.r * 0.25f}}, f.r * 0.08f),
                   Paint::Solid(C(0x8D6E63)));
            break;
        }
        case Motif::SummerSister:
            k.Fill(Shapes::Ellipse(f.At(0, -0.7f), {f.r * 1.6f, f.r * 0.35f}), Paint::Solid(C(0xFFE082)));
            k.Fill(Shapes::Sector(f.At(0, -0.75f), f.r * 0.75f, -90, 90), Paint::Solid(C(0xFFCA28)));
            k.Fill(Shapes::RoundedRect({f.At(-0.75f, -0.95f), {f.r * 1.5f, f.r * 0.2f}}, 2), Paint::Solid(C(0xEC407A)));
            Flower(k, {f.At(0.75f, -0.85f), f.r * 0.35f});
            break;
        case Motif::WinterSister:
            // The hood's inner radius of 0.98 is slightly less than the head's, so no gap opens
            // between the hood and the face.
            k.Fill(Shapes::Ring(f.c, f.r * 1.25f, f.r * 0.98f), Paint::Radial(f.c, f.r * 1.3f, WHITE, C(0xB3E5FC)));
            k.Glyphs("\u2744", f.At(0, -1.05f), f.r * 0.6f, FontFace::Sans, Paint::Solid(C(0x29B6F6)), 2, WHITE);
            break;
        case Motif::Harlequin:
            // The look carries no palette, so the hat takes the Carnival one whichever palette the
            // card is drawn in.
            JesterHat(k, {f.At(0, -1.0f), f.r * 1.1f}, ThemeArt::Of(Theme::Carnival).palette);
            break;
        case Motif::Columbina:
            // Five plumes form an arch: the middle one is centred at -1.2 and the outer two at
            // -0.96. The mask comes after them and lies over the face.
            for (int i = -2; i <= 2; ++i) {
                const float fi = static_cast<float>(i);
                k.Fill(Shapes::Ellipse(f.At(fi * 0.28f, -1.2f + std::abs(fi) * 0.12f), {f.r * 0.14f, f.r * 0.5f}),
                       Paint::Linear(f.At(0, -1.7f), f.At(0, -0.8f), C(0xEA80FC), C(0x6200EA)));
            }
            VenetianMask(k, {f.At(0, -0.12f), f.r * 0.95f}, C(0xFFD600));
            break;
        case Motif::Angel: {
            Path halo(Shapes::Ellipse(f.At(0, -1.25f), {f.r * 0.75f, f.r * 0.22f}));
            // The hole makes the ellipse a ring, with the background visible through it.
            halo.AddHole(Shapes::Ellipse(f.At(0, -1.25f), {f.r * 0.55f, f.r * 0.11f}));
            k.Fill(halo, Paint::Solid(C(0xFFC107)));
            break;
        }
        case Motif::Devil:
            for (float side : {-1.0f, 1.0f}) {
                k.Fill(Contour{f.At(side * 0.35f, -0.75f), f.At(side * 0.85f, -1.45f), f.At(side * 0.7f, -0.6f)},
                       Paint::Solid(C(0x212121)));
            }
            // The pointed beard is drawn here, after the face, so it lies over the chin and the
            // collar.
            k.Fill(Contour{f.At(-0.25f, 0.6f), f.At(0.25f, 0.6f), f.At(0, 1.15f)}, Paint::Solid(C(0x212121)));
            break;
        default:
            break;
    }
}

// Expects the face's frame, so all distances are in head radii, and has to run before Body, which
// covers the inner ends of the wings.
void Wings(Canvas& k, const Frame& f, bool feathered) {
    for (float side : {-1.0f, 1.0f}) {
        if (feathered) {
            // Feathers go outwards from x 1.2 to 2.25 while their centres rise from 1.3 to 0.55
            // and their half heights shrink from 1.3 to 0.85.
            for (int i = 0; i < 4; ++i) {
                const float fi = static_cast<float>(i);
                k.Fill(Shapes::Ellipse(f.At(side * (1.2f + 0.35f * fi), 1.3f - 0.25f * fi),
                                       {f.r * 0.45f, f.r * (1.3f - 0.15f * fi)}),
                       Paint::Linear(f.At(0, 0), f.At(0, 2.5f), WHITE, C(0xBBDEFB)));
            }
        } else {
            k.Fill(Contour{f.At(side * 0.6f, 1.4f), f.At(side * 2.1f, 0.3f), f.At(side * 1.9f, 1.3f),
                           f.At(side * 2.2f, 1.9f), f.At(side * 1.4f, 1.7f), f.At(side * 0.8f, 2.2f)},
                   Paint::Solid(C(0x3E0000)));
        }
    }
}

// Paints a person from back to front: wings, back hair, robe, head, front hair, features and
// headgear. Swapping steps changes what is hidden; the robe, for one, must cover the long hair,
// and the head must cover the robe's collar.
void Character(Canvas& k, const Rect& area, const CharacterLook& look) {
    const bool tall = area.size.y > area.size.x * 1.5f;
    const float headR = area.size.x * (tall ? 0.27f : 0.27f);
    // In a tall area the head is placed by width, so extra rows lengthen the body and leave the
    // head where it is. An area 100 wide and 300 high has it at y 55, one of 100 by 100 at y 45.
    const Vec2 headC{area.Center().x, area.min.y + (tall ? area.size.x * 0.55f : area.size.y * 0.45f)};
    const Frame face{headC, headR};
    const Vec2 neck = headC + Vec2{0, headR * 0.95f};
    if (look.motif == Motif::Angel) Wings(k, face, true);
    if (look.motif == Motif::Devil) Wings(k, face, false);
    if (HasLongHair(look.motif)) {
        // Hair behind the body, 3.6 head radii long in a tall picture and 2.6 otherwise. It is
        // wider than the head, 1.15 radii to each side, so it shows beside the face.
        k.Fill(Shapes::RoundedRect(
                   {headC - Vec2{headR * 1.15f, headR * 1.05f}, {headR * 2.3f, headR * (tall ? 3.6f : 2.6f)}}, headR),
               Paint::Solid(look.hair));
    }
    Body(k, area, neck, headR, look);
    k.Fill(Shapes::Circle(headC, headR),
           Paint::Radial(headC - Vec2{headR * 0.3f, headR * 0.3f}, headR * 1.5f, Lighter(look.skin, 0.3f),
                         Darker(look.skin, 0.15f)));
    // The front hair reaches slightly past the head, 1.02 radii, so no line of skin is left above
    // it. It is a wedge from the head's centre, so the eyes have to be drawn afterwards.
    if (HasLongHair(look.motif)) k.Fill(Shapes::Sector(headC, headR * 1.02f, -80, 80), Paint::Solid(look.hair));
    Eyes(k, face, 0.35f, 0.05f, 0.12f);
    for (float side : {-1.0f, 1.0f})
        k.Fill(Shapes::Circle(face.At(side * 0.55f, 0.35f), headR * 0.14f), Paint::Solid(C(0xFF8A80).WithAlpha(0.6f)));
    Smile(k, face, 0.55f, 0.3f, C(0xB71C1C));
    if (look.motif == Motif::Viking) {
        // The beard covers the mouth drawn just before, which is why a second, darker one follows
        // on top of it.
        k.Fill(Contour{face.At(-0.75f, 0.35f), face.At(0.75f, 0.35f), face.At(0.4f, 1.3f), face.At(0, 1.5f),
                       face.At(-0.4f, 1.3f)},
               Paint::Solid(look.hair));
        Smile(k, face, 0.6f, 0.25f, C(0x4E342E));
    }
    Headgear(k, face, look);
}

// Draws a head alone in a square area and adds a robe when the area is more than one and a half
// times as high as wide. Without a body the head can be larger, 0.44 of the width instead of 0.4.
void AnimalCharacter(Canvas& k, const Rect& area, bool lion, const Palette& p) {
    const bool tall = area.size.y > area.size.x * 1.5f;
    const float headR = area.size.x * (tall ? 0.4f : 0.44f);
    const Vec2 headC{area.Center().x, area.min.y + (tall ? area.size.x * 0.55f : area.size.y * 0.5f)};
    if (tall) {
        // Body gets a reduced head radius, since its robe is sized for a human head: in an area
        // 100 wide, 40 becomes 22. The motif is Lion for both animals, as it only has to differ
        // from the one that gets diamonds.
        Body(k, area, headC + Vec2{0, headR * 0.7f}, headR * 0.55f,
             {Motif::Lion, C(0xE0A050), C(0x7A2E0B), lion ? C(0xC0782C) : C(0xD9A55A), p.rim});
    }
    LionHead(k, {headC, headR}, lion);
    if (lion) {
        const Frame crown{headC + Vec2{0, -headR * 0.95f}, headR * 0.35f};
        // Seven points trace three spikes above a flat base. The crown comes after the head so
        // that it rests on the mane.
        k.Fill(Contour{crown.At(-1, 0.5f), crown.At(-1, -0.4f), crown.At(-0.5f, 0.05f), crown.At(0, -0.7f),
                       crown.At(0.5f, 0.05f), crown.At(1, -0.4f), crown.At(1, 0.5f)},
               Paint::Linear(crown.At(0, -0.7f), crown.At(0, 0.5f), C(0xFFF176), C(0xF9A825)));
    }
}

// Draws the special symbols as a starburst, a disc and a gold ring with the label on top. The
// starting colours are those of the free spin badge; the two conditions replace them for the
// others, and the bonus keeps the white word.
void Badge(Canvas& k, const Frame& f, const SymbolDescription& s) {
    Color glow = C(0x00E676), deep = C(0x1B5E20), word = WHITE, rim = C(0x003300);
    if (s.motif == Motif::Bonus) glow = C(0xE040FB), deep = C(0x4A148C), rim = C(0x2A0040);
    if (s.motif == Motif::Wild) glow = C(0xFFEA00), deep = C(0xFF3D00), word = C(0xFFF8E1), rim = C(0x8B0000);
    k.Fill(Shapes::Star(f.c, f.r * 0.98f, f.r * 0.7f, 12), Paint::Radial(f.c, f.r, Lighter(glow, 0.4f), deep));
    k.Fill(Shapes::Circle(f.c, f.r * 0.68f), Paint::Radial(f.At(-0.2f, -0.3f), f.r * 0.9f, Lighter(glow, 0.2f), deep));
    // The ring spans 0.62 to 0.7 and so hides the disc's edge at 0.68.
    k.Fill(Shapes::Ring(f.c, f.r * 0.7f, f.r * 0.62f),
           Paint::Linear(f.At(0, -0.7f), f.At(0, 0.7f), C(0xFFF59D), C(0xC79100)));
    // A label is broken at its first space only: "FREE SPIN" becomes two lines in smaller type,
    // while "BONUS" stays on one at 0.36. Any further space would remain in the second line.
    const std::size_t split = s.label.find(' ');
    const int outline = std::max(2, static_cast<int>(f.r * 0.045f));
    const Paint wordPaint = Paint::Linear(f.At(0, -0.3f), f.At(0, 0.3f), WHITE, word);
    if (split == std::string::npos) {
        k.Glyphs(s.label, f.c, f.r * 0.36f, FontFace::CondensedBold, wordPaint, outline, rim);
    } else {
        k.Glyphs(s.label.substr(0, split), f.At(0, -0.2f), f.r * 0.28f, FontFace::CondensedBold, wordPaint, outline,
                 rim);
        k.Glyphs(s.label.substr(split + 1), f.At(0, 0.22f), f.r * 0.28f, FontFace::CondensedBold, wordPaint, outline,
                 rim);
    }
}

void Letter(Canvas& k, const Frame& f, const SymbolDescription& s) {
    // Labels of more than one character, such as "10" or the number of an unlisted id, are set
    // slightly smaller to make up for their width.
    const float height = s.label.size() > 1 ? 0.95f : 1.05f;
    k.Glyphs(s.label, f.At(0, 0.02f), f.r * height, FontFace::SerifBold,
             Paint::Linear(f.At(0, -0.5f), f.At(0, 0.5f), Lighter(s.color, 0.45f), Darker(s.color, 0.3f)),
             std::max(3, static_cast<int>(f.r * 0.07f)), Darker(s.color, 0.65f));
}

}  // namespace

// Leaves the canvas outside the rounded corners untouched, so the backdrop it was cleared with
// remains there. Top and bottom colours are parameters, while the frame takes the palette's rim
// colours.
void SymbolPainter::PaintCardFace(Canvas& canvas, const Palette& palette, Color top, Color bottom) {
    const Rect full{{0, 0}, canvas.Size()};
    const float radius = std::min(full.size.x, full.size.y) * 0.12f;
    // A face of 200 by 200 has corners of radius 24 and a rim of 9. Using the shorter side keeps
    // both the same however tall the card gets, and the rim does not go below 3 pixels.
    const float rim = std::max(3.0f, std::min(full.size.x, full.size.y) * 0.045f);
    canvas.Fill(Shapes::RoundedRect(full, radius), Vertical(full, top, bottom));
    // A soft gloss inside the rim: the corner radius is reduced by the rim's width so that both
    // curves run parallel, and the light is centred a fifth of the height above the middle.
    canvas.Fill(Shapes::RoundedRect({{rim, rim}, full.size - Vec2{rim, rim} * 2}, radius - rim),
                Paint::Radial(full.Center() - Vec2{0, full.size.y * 0.2f}, std::max(full.size.x, full.size.y) * 0.7f,
                              WHITE.WithAlpha(0.35f), Color::Clear()));
    // The frame goes last, over the edges of the fill and the gloss.
    canvas.Fill(Shapes::RoundedFrame(full, radius, rim), Vertical(full, palette.rimLight, palette.rim));
}

void SymbolPainter::PaintCard(Canvas& canvas, const Palette& palette, const SymbolDescription& symbol) {
    PaintCardFace(canvas, palette, palette.cardTop, palette.cardBottom);
    // The inset is 9 percent of the shorter side, twice the rim's 4.5 percent, so the motif's area
    // stays clear of the frame: on a card of 200 the rim takes 9 pixels and the area starts at 18.
    const float inset = std::min(canvas.Width(), canvas.Height()) * 0.09f;
    PaintMotif(canvas, {{inset, inset}, canvas.Size() - Vec2{inset, inset} * 2}, palette, symbol);
}

// Objects are drawn in the largest centred square of the area; people and the two lions get the
// area itself, because its shape decides whether they have a long body. Nothing is cleared here,
// so the motif is added to whatever the canvas holds.
void SymbolPainter::PaintMotif(Canvas& k, const Rect& area, const Palette& p, const SymbolDescription& s) {
    const Frame f = SquareOf(area);
    switch (s.motif) {
        case Motif::Lion:
            AnimalCharacter(k, area, true, p);
            break;
        case Motif::Lioness:
            AnimalCharacter(k, area, false, p);
            break;
        case Motif::Elephant:
            Elephant(k, f);
            break;
        case Motif::Acacia:
            Acacia(k, f);
            break;
        case Motif::TribalMask:
            TribalMask(k, f);
            break;
        case Motif::Gem:
            Gem(k, f, p.accent);
            break;
        case Motif::Drum:
            Drum(k, f);
            break;
        case Motif::Star:
            GlyphMotif(k, f, "\u2605", 1.5f, C(0xFFF59D), C(0xFF8F00), C(0x6D2C00));
            break;
        case Motif::Helmet:
            Helmet(k, f);
            break;
        case Motif::Longship:
            Longship(k, f);
            break;
        case Motif::Axes:
            GlyphMotif(k, f, "\u2694", 1.5f, C(0xECEFF1), C(0x607D8B), C(0x263238));
            break;
        case Motif::Shield:
            RoundShield(k, f);
            break;
        case Motif::Hammer:
            Hammer(k, f);
            break;
        case Motif::Sun:
            Sun(k, f);
            break;
        case Motif::Snowflake:
            GlyphMotif(k, f, "\u2744", 1.6f, C(0xE1F5FE), C(0x0288D1), C(0x01579B));
            break;
        case Motif::Flower:
            Flower(k, f);
            break;
        case Motif::Leaf:
            GlyphMotif(k, f, "\u2618", 1.5f, C(0xC5E1A5), C(0x2E7D32), C(0x1B5E20));
            break;
        case Motif::Snowman:
            Snowman(k, f);
            break;
        case Motif::VenetianMask:
            VenetianMask(k, f, C(0xFFD600));
            break;
        case Motif::JesterHat:
            JesterHat(k, f, p);
            break;
        case Motif::FleurDeLis:
            GlyphMotif(k, f, "\u269C", 1.5f, C(0xFFF59D), C(0xC79100), C(0x5D4037));
            break;
        case Motif::Notes:
            GlyphMotif(k, f, "\u266B", 1.4f, C(0x84FFFF), C(0x00838F), C(0x004D40));
            break;
        case Motif::Halo:
            HaloWings(k, f);
            break;
        case Motif::Trident:
            GlyphMotif(k, f, "\u03A8", 1.4f, C(0xFF8A80), C(0xB71C1C), C(0x3E0000), FontFace::SansBold);
            break;
        case Motif::Flame:
            Flame(k, f, 1.0f, C(0xD50000), C(0xFFAB00));
            // A smaller, brighter flame inside the first. The frame is moved down by 0.15, which
            // puts its base near 0.6, just above the outer base at 0.7.
            Flame(k, {f.At(0, 0.15f), f.r}, 0.55f, C(0xFF6D00), C(0xFFF59D));
            break;
        case Motif::Skull:
            // The dark red disc gives the pale glyph a background to stand out from.
            k.Fill(Shapes::Circle(f.c, f.r * 0.8f), Paint::Radial(f.c, f.r * 0.8f, C(0x8B1A1A), C(0x2B0000)));
            GlyphMotif(k, f, "\u2620", 1.3f, WHITE, C(0xD7CCC8), C(0x1A0000));
            break;
        case Motif::Letter:
            Letter(k, f, s);
            break;
        case Motif::FreeSpin:
        case Motif::Bonus:
        case Motif::Wild:
            Badge(k, f, s);
            break;
        default:
            // Motifs without a case above are treated as people. A new object motif therefore
            // needs its own case, or it shows up as a figure in the default look.
            Character(k, area, LookOf(s.motif, p));
            break;
    }
}
