/*
 * Paints a user's portrait from a hash of the user id and hands it out either as raw RGBA bytes or
 * as an engine sprite. Both ways go through Draw, so the same id and size give the same image in
 * the login dialog and in a picture request's form. Measures are fractions of the size, which
 * keeps the figure's proportions at any width.
 */
#include "platform/social/SocialPortrait.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"

namespace platform {

namespace {

// A bright colour for the hue `turn` (0..1).
engine::Color Hue(float turn, float lightness) {
    // Each channel is the same flat-topped wave, shifted by a third of a turn. For turn 0 red has
    // t = 0 and wave 1, while green (t = 2/3) and blue (t = 1/3) have wave 0, so the hue is red.
    // Lightness is the floor of all three.
    const auto channel = [&](float offset) {
        float t = turn + offset;
        // Keeps only the fraction, since the offset, or the 0.08 added for the backdrop, can carry
        // t past 1.
        t -= static_cast<float>(static_cast<int>(t));
        const float wave = std::clamp(std::abs(t * 6 - 3) - 1, 0.0f, 1.0f);
        return lightness + (1 - lightness) * wave * 0.9f;
    };
    return {channel(0), channel(2.0f / 3), channel(1.0f / 3), 1};
}

engine::Canvas Draw(const std::string& userId, int size) {
    const std::size_t hash = std::hash<std::string>{}(userId);
    // The three choices read the hash from different bits, so users with a like backdrop can still
    // differ in shirt and skin. The skin step is 0 to 3, divided by 3 below to blend between the
    // two tones.
    const float backdrop = static_cast<float>(hash % 360) / 360;
    const float shirt = static_cast<float>((hash >> 12) % 360) / 360;
    const float skin = static_cast<float>((hash >> 24) % 4);
    const float s = static_cast<float>(size);
    engine::Canvas canvas(size, size);
    // Round, with clear corners: it reads as a portrait in square and round frames alike.
    canvas.Fill(engine::Shapes::Circle({s * 0.5f, s * 0.5f}, s * 0.5f),
                engine::Paint::Linear({0, 0}, {0, s}, Hue(backdrop, 0.35f), Hue(backdrop + 0.08f, 0.05f)));
    const engine::Color skinTone =
        engine::Color::Lerp(engine::Color::Rgb(0xF6D3B3), engine::Color::Rgb(0x8D5524), skin / 3);
    // The shoulders stay inside the round backdrop.
    canvas.Fill(engine::Shapes::Ellipse({s * 0.5f, s * 0.84f}, {s * 0.27f, s * 0.15f}),
                engine::Paint::Linear({0, s * 0.69f}, {0, s}, Hue(shirt, 0.2f), Hue(shirt, 0.0f)));
    canvas.Fill(engine::Shapes::Circle({s * 0.5f, s * 0.43f}, s * 0.19f),
                engine::Paint::Radial({s * 0.45f, s * 0.38f}, s * 0.23f, skinTone,
                                      engine::Color::Lerp(skinTone, engine::Color::Black(), 0.25f)));
    return canvas;
}

}  // namespace

SocialPicture SocialPortrait::Picture(const std::string& userId, int size) {
    const engine::Canvas canvas = Draw(userId, size);
    SocialPicture picture{size, size, {}, {}};
    picture.rgba.reserve(static_cast<std::size_t>(size) * size * 4);
    // Clamps first, then adds 0.5 to round to the nearest byte: 0.5 becomes 128, and 1 stays 255
    // without wrapping.
    const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const engine::Color c = canvas.At(x, y);
            picture.rgba.insert(picture.rgba.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
        }
    }
    return picture;
}

std::shared_ptr<engine::Sprite> SocialPortrait::Sprite(const std::string& userId, int size) {
    return Draw(userId, size).ToSprite();
}

}  // namespace platform
