/*
 * Draws the lobby's pictures in code and hands them out as shared sprites through the art cache.
 * Shapes are painted in layers, later ones over earlier ones, so the order of the Fill calls is
 * part of each picture. Coordinates are canvas pixels with y growing downwards. The cache key
 * stands for the finished picture, so whatever changes its look has to be part of the key.
 */
#include "game/scenes/LobbyArt.h"

#include <SDL.h>

#include <cmath>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/sdl/SdlHandles.h"
#include "game/scenes/UIArt.h"

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Shapes;
using engine::Vec2;

std::shared_ptr<engine::Sprite> LobbyArt::DefaultAvatar() {
    return engine::ArtCache::Get("lobby/avatar", [] {
        Canvas canvas(160, 160);
        const Vec2 c = canvas.Centre();
        canvas.Fill(Shapes::Circle(c, 80), Paint::Linear({0, 0}, {0, 160}, UIArt::GOLD, UIArt::GOLD_DARK));
        // Radius 70 over radius 80 leaves a gold ring 10 pixels wide; the gradient runs from 10 to
        // 150, the height of this inner disc.
        canvas.Fill(Shapes::Circle(c, 70),
                    Paint::Linear({0, 10}, {0, 150}, Color::Rgb(0x7E57C2), Color::Rgb(0x311B92)));
        // The head reaches from y 36 to y 88 and the shoulders start at 82, so in one shared
        // colour they join.
        canvas.Fill(Shapes::Circle(c + Vec2{0, -18}, 26), Paint::Solid(Color::Rgb(0xE1D5F5)));
        // The shoulders: the upper half of a disc (angles run clockwise from
        // straight up), kept inside the inner circle.
        canvas.Fill(Shapes::Sector(c + Vec2{0, 48}, 46, -90, 90), Paint::Solid(Color::Rgb(0xE1D5F5)));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> LobbyArt::Padlock() {
    return engine::ArtCache::Get("lobby/padlock", [] {
        Canvas canvas(128, 160);
        // A closed shackle: the arc over the top, from left to right, both ends in the body.
        canvas.Fill(Shapes::Arc({64, 62}, 38, 14, -90, 90), Paint::Solid(Color::Rgb(0xCFD8DC)));
        // Painted after the shackle, whose ends lie at y 62, just below the body's top edge at 60,
        // and so are hidden.
        canvas.Fill(Shapes::RoundedRect(Rect{{14, 60}, {100, 92}}, 16),
                    Paint::Linear({0, 60}, {0, 152}, UIArt::GOLD, UIArt::GOLD_DARK));
        canvas.Fill(Shapes::Circle({64, 98}, 12), Paint::Solid(Color::Rgb(0x4E342E)));
        // The slot starts at y 100, inside the circle that ends at 110, so both read as one
        // keyhole.
        canvas.Fill(Shapes::RoundedRect(Rect{{58, 100}, {12, 32}}, 5), Paint::Solid(Color::Rgb(0x4E342E)));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> LobbyArt::Dot(bool active) {
    // Each state needs its own key, or both would share one cached picture.
    return engine::ArtCache::Get(active ? "lobby/dot/on" : "lobby/dot/off", [active] {
        Canvas canvas(28, 28);
        const Color inner = active ? UIArt::GOLD : Color::White().WithAlpha(0.35f);
        canvas.Fill(Shapes::Circle(canvas.Centre(), 14), Paint::Solid(Color::Rgb(0x1A0530).WithAlpha(0.8f)));
        canvas.Fill(Shapes::Circle(canvas.Centre(), 10), Paint::Solid(inner));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> LobbyArt::Gift() {
    return engine::ArtCache::Get("lobby/gift", [] {
        Canvas canvas(160, 160);
        canvas.Fill(Shapes::RoundedRect(Rect{{20, 62}, {120, 88}}, 10),
                    Paint::Linear({0, 62}, {0, 150}, UIArt::RED_TOP, UIArt::RED_BOTTOM));
        // The lid covers y 44 to 74 and is wider than the box, so it hides the box's rounded top
        // corners, which end at 72.
        canvas.Fill(Shapes::RoundedRect(Rect{{12, 44}, {136, 30}}, 8),
                    Paint::Linear({0, 44}, {0, 74}, Color::Rgb(0xFF8A80), UIArt::RED_BOTTOM));
        // Runs from the top of the lid to the bottom of the box, so it has to follow both.
        canvas.Fill(Shapes::Line({80, 44}, {80, 150}, 20), Paint::Solid(UIArt::GOLD));
        canvas.Fill(Shapes::Ellipse({58, 32}, {24, 14}), Paint::Solid(UIArt::GOLD));
        canvas.Fill(Shapes::Ellipse({102, 32}, {24, 14}), Paint::Solid(UIArt::GOLD));
        // Painted last so that the knot covers the inner ends of both loops.
        canvas.Fill(Shapes::Circle({80, 40}, 12), Paint::Solid(UIArt::GOLD_DARK));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> LobbyArt::SunRays() {
    return engine::ArtCache::Get("lobby/rays", [] {
        Canvas canvas(256, 256);
        const Vec2 c = canvas.Centre();
        for (int ray = 0; ray < 12; ++ray) {
            // Twelve rays 30 degrees apart fill the circle: each is 14 wide with a gap of 16, so
            // ray 1 runs from 30 to 44 and ray 11 from 330 to 344.
            const float from = static_cast<float>(ray) * 30;
            canvas.Fill(Shapes::Sector(c, 128, from, from + 14),
                        Paint::Radial(c, 128, UIArt::GOLD.WithAlpha(0.9f), UIArt::GOLD.WithAlpha(0)));
        }
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> LobbyArt::Shade() {
    return engine::ArtCache::Get("lobby/shade", [] {
        Canvas canvas(96, 96);
        // The corner radius of 28 stays within the 36-pixel borders given to the sprite, which
        // leaves a flat middle of 96 - 72 = 24 pixels.
        canvas.Fill(Shapes::RoundedRect(Rect{{0, 0}, canvas.Size()}, 28),
                    Paint::Solid(Color::Rgb(0x0C0218).WithAlpha(0.72f)));
        // Flat between its corners, so stretching it by the nearest pixel looks
        // the same as smoothly, and costs far less in the software renderer.
        std::shared_ptr<engine::Sprite> sprite = canvas.ToSprite({36, 36, 36, 36});
        sprite->smoothScaling = false;
        return sprite;
    });
}

// Gives a copy of the picture scaled to whole pixels, or the picture itself when it is null, a
// side rounds to 0 or less, or no surface can be made. The caller's key must name the picture,
// because only the size is added to it: "icon" at 63.6 by 48 becomes "icon@64x48".
std::shared_ptr<engine::Sprite> LobbyArt::AtSize(const std::string& key, const std::shared_ptr<engine::Sprite>& picture,
                                                 Vec2 size) {
    const int width = static_cast<int>(std::lround(size.x)), height = static_cast<int>(std::lround(size.y));
    if (!picture || width <= 0 || height <= 0) return picture;
    return engine::ArtCache::Get(key + "@" + std::to_string(width) + "x" + std::to_string(height), [&] {
        // SDL_SoftStretchLinear works between surfaces of the same pixel format, so this one has
        // to match the picture's surface.
        engine::SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!target) return picture;
        SDL_SoftStretchLinear(picture->Surface(), nullptr, target.get(), nullptr);
        // The new sprite is made from the pixels alone; settings such as smoothScaling are not
        // carried over from the picture.
        return std::make_shared<engine::Sprite>(std::move(target));
    });
}
