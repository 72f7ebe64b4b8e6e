/*
 * Builds a small two-colour picture in memory, cuts sprites from it and reads their size and
 * pixels back. The source holds four bytes a pixel in red, green, blue, alpha order with the top
 * row first, while a sprite's surface is read as 32-bit words against the colours below. A cut's y
 * counts from the picture's bottom edge, which the quarter marking exposes. A rectangle is clipped
 * to the picture, and where nothing is left of it the result is null.
 */
#include "game/services/social/PictureSprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

namespace {

constexpr uint32_t MAGENTA = 0xFFFF00FF;  // ARGB
constexpr uint32_t GREEN = 0xFF00FF00;

// A square picture, magenta in its lower-left quarter and green elsewhere
// (rows from the top, as the network gives them).
platform::SocialPicture LowerLeftMarked(int size) {
    platform::SocialPicture picture{size, size, {}, {}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // For size 256 the marked pixels have x below 128 and y from 128 on, so a cut at 0, 0
            // that counted y from the top would come out green.
            const bool marked = x < size / 2 && y >= size / 2;
            picture.rgba.insert(picture.rgba.end(),
                                {static_cast<uint8_t>(marked ? 255 : 0), static_cast<uint8_t>(marked ? 0 : 255),
                                 static_cast<uint8_t>(marked ? 255 : 0), 255});
        }
    }
    return picture;
}

uint32_t PixelAt(const engine::Sprite& sprite, int x, int y) {
    const SDL_Surface* surface = sprite.Surface();
    // The pitch is a row's length in bytes and may include padding, so the row step comes from it
    // and not from the width; dividing by 4 turns it into 32-bit pixels.
    return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

TEST(PictureSprite, AFriendsPictureOf256IsCutToItsLowerLeft128) {
    const platform::SocialPicture picture = LowerLeftMarked(256);
    const auto sprite = PictureSprite::Cut(picture, 0, 0, 128, 128);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Width(), 128);
    EXPECT_EQ(sprite->Height(), 128);
    for (const auto& [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}}) {
        EXPECT_EQ(PixelAt(*sprite, x, y), MAGENTA) << x << "," << y;
    }
    EXPECT_EQ(PixelAt(*PictureSprite::Whole(picture), 0, 0), GREEN) << "the whole picture keeps its top row";
}

TEST(PictureSprite, ThePictureOrWhatOfTheRectangleLiesInsideIt) {
    const platform::SocialPicture picture = LowerLeftMarked(64);
    struct Case {
        int x, y, width, height;
        int expectedWidth, expectedHeight;  // 0: none
    };
    // The clipped size is what remains inside 64 by 64: from 32, 32 a request of 64 leaves 64 - 32
    // = 32 each way. A start at x 64 is already past the last column, and -10 with width 5 ends at
    // -5.
    const Case cases[] = {
        {0, 0, 64, 64, 64, 64}, {0, 0, 128, 128, 64, 64}, {32, 32, 64, 64, 32, 32},
        {64, 0, 10, 10, 0, 0},  {-10, 0, 5, 5, 0, 0},     {0, 0, 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        const auto sprite = PictureSprite::Cut(picture, c.x, c.y, c.width, c.height);
        if (c.expectedWidth == 0) {
            EXPECT_EQ(sprite, nullptr) << c.x << "," << c.y;
            continue;
        }
        ASSERT_NE(sprite, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(sprite->Width(), c.expectedWidth);
        EXPECT_EQ(sprite->Height(), c.expectedHeight);
    }
    EXPECT_EQ(PictureSprite::Whole(platform::SocialPicture{0, 0, {}, "no picture"}), nullptr);
    // A 4 by 4 picture needs 4 * 4 * 4 = 64 bytes, and three are given.
    EXPECT_EQ(PictureSprite::Whole(platform::SocialPicture{4, 4, {1, 2, 3}, ""}), nullptr) << "too few pixels";
}

}  // namespace
