/*
 * Copies a clipped rectangle of RGBA pixels into a new SDL surface and hands that surface to the
 * sprite, which thus does not depend on the picture's buffer.
 */
#include "game/services/social/PictureSprite.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/render/Sprite.h"

std::shared_ptr<engine::Sprite> PictureSprite::Whole(const platform::SocialPicture& picture) {
    return Cut(picture, 0, 0, picture.width, picture.height);
}

std::shared_ptr<engine::Sprite> PictureSprite::Cut(const platform::SocialPicture& picture, int x, int y, int width,
                                                   int height) {
    if (!picture.HasPixels()) return nullptr;
    const int left = std::clamp(x, 0, picture.width);
    const int right = std::clamp(x + width, 0, picture.width);
    // Rows are stored from the top; the rectangle is measured from the bottom.
    const int top = std::clamp(picture.height - (y + height), 0, picture.height);
    // In a picture 100 high, y = 10 and height = 30 give top = 60 and bottom = 90, so rows 60 to
    // 89 are copied.
    const int bottom = std::clamp(picture.height - y, 0, picture.height);
    // Clamping collapses a rectangle that lies outside: x = 120 in a picture 100 wide gives left =
    // right = 100.
    if (right <= left || bottom <= top) return nullptr;
    engine::SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, right - left, bottom - top, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const std::size_t rowBytes = static_cast<std::size_t>(right - left) * 4;
    for (int row = top; row < bottom; ++row) {
        const uint8_t* from = picture.rgba.data() + (static_cast<std::size_t>(row) * picture.width + left) * 4;
        // SDL may pad its rows, so the target advances by pitch while the source is packed at four
        // bytes a pixel.
        auto* to = static_cast<uint8_t*>(surface->pixels) + static_cast<std::size_t>(row - top) * surface->pitch;
        std::memcpy(to, from, rowBytes);
    }
    return std::make_shared<engine::Sprite>(std::move(surface));
}
