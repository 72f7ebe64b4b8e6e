/*
 * Paints the start-up pictures in code and hands out one shared sprite per cache key. Each picture
 * method passes ArtCache a key and a drawing function; the key must carry every argument that
 * changes the pixels, or two variants would share one picture. Both backgrounds take the same two
 * steps, Backdrop and then Sparkles. ThemeOf draws nothing: it turns a scene name into the theme
 * whose backdrop to ask for.
 */
#include "game/scenes/StartArt.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/render/Sprite.h"
#include "game/art/ThemeArt.h"

namespace {
using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Shapes;
using engine::Vec2;

// Small enough to draw in a few milliseconds, big enough that the stretch
// to 1080 x 1920 shows no banding.
constexpr int BACKGROUND_WIDTH = 180;
// The same 9:16 shape as 1080 x 1920 and a sixth of it each way, so the stretch is even and the
// sparkles keep their proportions.
constexpr int BACKGROUND_HEIGHT = 320;

// A colour's part of a cache key: eight hex digits while the channels lie in 0..1. The cast drops
// the fraction, so an alpha of 0.35 gives 89.25, then 89, then "59"; colours closer than one such
// step can share a key and thus a picture.
std::string Hex(Color color) {
    char text[32];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", static_cast<int>(color.r * 255),
                  static_cast<int>(color.g * 255), static_cast<int>(color.b * 255), static_cast<int>(color.a * 255));
    return text;
}

void Backdrop(Canvas& canvas, Color top, Color bottom, Color glow) {
    const Vec2 size = canvas.Size();
    canvas.Fill(Shapes::RoundedRect({{0, 0}, size}, 0), Paint::Linear({0, 0}, {0, size.y}, top, bottom));
    // On 180 x 320 the glow sits at (90, 96) with radius 135. Its gradient reaches alpha 0 exactly
    // at the circle's radius, so the circle shows no edge.
    const Vec2 centre{size.x * 0.5f, size.y * 0.3f};
    canvas.Fill(Shapes::Circle(centre, size.x * 0.75f),
                Paint::Radial(centre, size.x * 0.75f, glow.WithAlpha(0.45f), glow.WithAlpha(0)));
}

// Sparkles at fixed places: the same picture every run.
void Sparkles(Canvas& canvas, Color color) {
    constexpr std::array<std::array<float, 3>, 9> SPARKLES{{{0.12f, 0.08f, 3.0f},
                                                            {0.85f, 0.12f, 4.0f},
                                                            {0.7f, 0.28f, 2.5f},
                                                            {0.2f, 0.36f, 2.0f},
                                                            {0.92f, 0.5f, 3.0f},
                                                            {0.08f, 0.62f, 3.5f},
                                                            {0.55f, 0.7f, 2.0f},
                                                            {0.3f, 0.86f, 3.0f},
                                                            {0.8f, 0.9f, 2.5f}}};
    for (const auto& [x, y, radius] : SPARKLES) {
        // Places are fractions of the canvas but radii are canvas pixels: the first sparkle lands
        // at (21.6, 25.6) on a background.
        const Vec2 at{x * canvas.Size().x, y * canvas.Size().y};
        canvas.Fill(Shapes::Star(at, radius * 2, radius * 0.5f, 4), Paint::Solid(color));
    }
}
}  // namespace

std::shared_ptr<engine::Sprite> StartArt::StartBackground() {
    return engine::ArtCache::Get("start/background", [] {
        Canvas canvas(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
        Backdrop(canvas, Color::Rgb(0x2A0845), Color::Rgb(0x07021A), Color::Rgb(0xC2409A));
        Sparkles(canvas, Color::Rgb(0xFFE9A8, 0.85f));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> StartArt::ThemeBackground(Theme theme) {
    return engine::ArtCache::Get("start/theme/" + std::string(ThemeArt::Of(theme).name), [theme] {
        const engine::Palette& palette = ThemeArt::Of(theme).palette;
        Canvas canvas(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
        Backdrop(canvas, palette.backgroundTop, palette.backgroundBottom, palette.glow);
        Sparkles(canvas, palette.rimLight.WithAlpha(0.7f));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> StartArt::Panel(Color top, Color bottom, Color rim) {
    return engine::ArtCache::Get("start/panel/" + Hex(top) + Hex(bottom) + Hex(rim), [top, bottom, rim] {
        constexpr int SIZE = 96;
        constexpr float RADIUS = 28;
        Canvas canvas(SIZE, SIZE);
        const engine::Rect outer{{1, 1}, {SIZE - 2, SIZE - 2}};
        canvas.Fill(Shapes::RoundedRect(outer, RADIUS), Paint::Solid(rim));
        // The rim is what this shape leaves uncovered: 4 pixels at the left, top and right, and 6
        // at the bottom, where it ends at 89 and the outer one at 95.
        const engine::Rect inner{{5, 5}, {SIZE - 10, SIZE - 12}};
        canvas.Fill(Shapes::RoundedRect(inner, RADIUS - 4), Paint::Linear({0, 5}, {0, SIZE - 7}, top, bottom));
        // A corner ends at 1 + 28 = 29, inside the border of 32, so stretching leaves it round. A
        // larger RADIUS needs larger borders.
        return canvas.ToSprite({32, 32, 32, 32});
    });
}

std::shared_ptr<engine::Sprite> StartArt::BarTrack() {
    return engine::ArtCache::Get("start/bar/track", [] {
        Canvas canvas(96, 48);
        canvas.Fill(Shapes::RoundedRect({{1, 1}, {94, 46}}, 23), Paint::Solid(Color::Rgb(0xFFD36B)));
        canvas.Fill(Shapes::RoundedRect({{5, 5}, {86, 38}}, 19),
                    Paint::Linear({0, 5}, {0, 43}, Color::Rgb(0x140626), Color::Rgb(0x3A1858)));
        // Each round end takes 1 + 23 = 24 pixels, just the width of its slice.
        return canvas.ToSprite({24, 0, 24, 0});
    });
}

std::shared_ptr<engine::Sprite> StartArt::BarFill(Color from, Color to) {
    return engine::ArtCache::Get("start/bar/fill/" + Hex(from) + Hex(to), [from, to] {
        Canvas canvas(96, 38);
        canvas.Fill(Shapes::RoundedRect({{0, 0}, {96, 38}}, 19), Paint::Linear({0, 0}, {0, 38}, from, to));
        canvas.Fill(Shapes::RoundedRect({{10, 5}, {76, 9}}, 4.5f), Paint::Solid(Color::White().WithAlpha(0.35f)));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> StartArt::Dimmer() {
    return engine::ArtCache::Get("start/dimmer", [] {
        return engine::Sprite::SolidColor(4, 4, Color{0, 0, 0, 0.72f});
    });
}

Theme StartArt::ThemeOf(const std::string& sceneName) {
    const std::optional<SlotsType> type = SlotsTypes::FromName(sceneName);
    // The leading :: picks the free function that takes a SlotsType; without it the name would
    // find this member, which takes a string.
    return type ? ::ThemeOf(*type) : Theme::Savanna;
}
