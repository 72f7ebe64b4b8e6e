/*
 * Draws a picture into its owner's rect: stretched whole, partly revealed by a fill amount, or as
 * a nine-slice. Draw chooses by type, and each way takes the local rect from DrawnRect through the
 * owner's world matrix to the renderer. OpaqueRect, DrawnBounds and AlphaAt start from the same
 * DrawnRect, so a change there moves drawing, culling and the alpha test together. The nine-slice
 * is baked into a sprite kept between draws, the one state that drawing changes here.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

Vec2 SpriteSize(const Sprite& sprite) {
    return {static_cast<float>(sprite.Width()), static_cast<float>(sprite.Height())};
}

// A point of the unit square's outline, [-1, 1] on both axes, in the
// direction `degrees` clockwise from straight up.
Vec2 SquareOutlinePoint(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vec2 direction{std::sin(radians), -std::cos(radians)};
    // Dividing by the longer component pushes the unit vector out to the square: 45 degrees gives
    // about (0.71, -0.71), then (1, -1), the top right corner. The longer component of a unit
    // vector is at least about 0.7, so the division holds.
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    return direction * (1.0f / reach);
}

float RadialStartDegrees(Image::FillOrigin origin) {
    switch (origin) {
        case Image::FillOrigin::Top:
            return 0;
        case Image::FillOrigin::Right:
            return 90;
        case Image::FillOrigin::Bottom:
            return 180;
        case Image::FillOrigin::Left:
            return 270;
    }
    return 0;
}

// The start, at most four corners in a full turn, and the end.
constexpr std::size_t MAX_FAN_ANGLES = 6;

// Sweep angles where the fan must have a corner: the start, every square
// corner passed, and the end.
struct RadialSweep {
    std::array<float, MAX_FAN_ANGLES> angles{};
    std::size_t count = 0;

    RadialSweep(float start, float sweep) {
        Add(start);
        const float end = start + sweep;
        if (sweep > 0) {
            // Corners lie at 45 + 90k degrees; this starts at the first one strictly past the
            // start, so a start on a corner is not added twice. Start 0 with sweep 360 gives 0,
            // 45, 135, 225, 315, 360: all six places.
            for (float corner = (std::floor((start - 45) / 90) + 1) * 90 + 45; corner < end; corner += 90) Add(corner);
        } else {
            // The mirror image for a sweep the other way: from 0 the first corner is -45.
            for (float corner = (std::ceil((start - 45) / 90) - 1) * 90 + 45; corner > end; corner -= 90) Add(corner);
        }
        Add(end);
    }
    void Add(float angle) {
        if (count < angles.size()) angles[count++] = angle;
    }
};

}  // namespace

void Image::SetNativeSize() {
    if (sprite) OwnerTransform().SetSize(SpriteSize(*sprite));
}

Rect Image::DrawnRect() const {
    const Rect rect = OwnerTransform().LocalRect();
    // A zero height in the sprite or the rect would divide by zero below, so the rect is returned
    // unfitted.
    if (!preserveAspect || !sprite || sprite->Height() == 0 || rect.size.y <= 0) return rect;
    const float aspect = static_cast<float>(sprite->Width()) / static_cast<float>(sprite->Height());
    Vec2 size = rect.size;
    // The side that is too long gives way: a 200x100 sprite (aspect 2) in a 300x100 rect becomes
    // 200x100, centred with 50 free on either side.
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    return {rect.Center() - size * 0.5f, size};
}

void Image::Draw(Renderer& renderer) {
    // Without a sprite the white one is tinted by the colour, which gives a plain coloured rect.
    const Sprite& picture = sprite ? *sprite : renderer.WhiteSprite();
    const Rect dest = DrawnRect();
    const Affine world = OwnerTransform().WorldMatrix();
    switch (type) {
        case Type::Simple:
            renderer.DrawSprite(picture, {{0, 0}, SpriteSize(picture)}, dest, world, color);
            break;
        case Type::Filled:
            DrawFilled(renderer, picture, dest, world);
            break;
        case Type::Sliced:
            DrawSliced(renderer, picture, dest, world);
            break;
    }
}

std::optional<Rect> Image::OpaqueRect() const {
    // A filled image may leave part of its rect unpainted, so it never counts as opaque, even at
    // full fill.
    if (color.a < 1 || type == Type::Filled || (sprite && !sprite->IsOpaque())) return std::nullopt;
    const Affine world = OwnerTransform().WorldMatrix();
    // Only an upright, unmirrored rect is still described by its two opposite corners after the
    // transform; a turned one would claim screen area it does not cover.
    if (world.b != 0 || world.c != 0 || world.a <= 0 || world.d <= 0) return std::nullopt;
    const Rect drawn = DrawnRect();
    const Vec2 from = world.Apply(drawn.min), to = world.Apply(drawn.Max());
    return Rect{from, to - from};
}

std::optional<Rect> Image::DrawnBounds() const {
    const Rect drawn = DrawnRect();
    const Affine world = OwnerTransform().WorldMatrix();
    const std::array<Vec2, 4> corners{world.Apply(drawn.min), world.Apply({drawn.Max().x, drawn.min.y}),
                                      world.Apply({drawn.min.x, drawn.Max().y}), world.Apply(drawn.Max())};
    // Starts from a real corner, since starting from zero would stretch the box to the screen's
    // origin.
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return Rect{low, high - low};
}

void Image::DrawFilled(Renderer& renderer, const Sprite& picture, const Rect& dest, const Affine& world) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (!(amount > 0)) return;  // NaN too: it would reach integer texel bounds
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(renderer, picture, dest, world);
        return;
    }
    const Vec2 full = SpriteSize(picture);
    Rect source{{0, 0}, full};
    Rect shown = dest;
    if (fillMethod == FillMethod::Horizontal) {
        // Source and destination are cut by the same share, so the picture is revealed and not
        // squeezed: at 0.25, a sprite 100 wide in a rect 300 wide shows 25 texels over 75 units.
        source.size.x *= amount;
        shown.size.x *= amount;
        // Filling from the right keeps the far end of both: in that example the source starts at
        // 75 and the shown part 225 into the rect. Any other origin fills from the left.
        if (fillOrigin == FillOrigin::Right) {
            source.min.x = full.x - source.size.x;
            shown.min.x = dest.Max().x - shown.size.x;
        }
    } else {
        source.size.y *= amount;
        shown.size.y *= amount;
        if (fillOrigin == FillOrigin::Bottom) {
            source.min.y = full.y - source.size.y;
            shown.min.y = dest.Max().y - shown.size.y;
        }
    }
    renderer.DrawSprite(picture, source, shown, world, color);
}

void Image::DrawRadial(Renderer& renderer, const Sprite& picture, const Rect& dest, const Affine& world) const {
    // The sign carries the direction: 0.25 is 90 degrees clockwise or -90 the other way.
    const float sweep = std::clamp(fillAmount, 0.0f, 1.0f) * 360.0f * (fillClockwise ? 1.0f : -1.0f);
    const RadialSweep fan(RadialStartDegrees(fillOrigin), sweep);
    const auto vertexAt = [&](Vec2 square) {
        // One 0..1 point serves as both the place in the rect and the texture coordinate, so the
        // square fan stretches to the rect's shape with the picture fixed in place.
        const Vec2 uv{(square.x + 1) * 0.5f, (square.y + 1) * 0.5f};
        return TexturedVertex{dest.PointAt(uv), uv};
    };
    const TexturedVertex centre = vertexAt({0, 0});
    std::array<TexturedVertex, 3 * (MAX_FAN_ANGLES - 1)> triangles;
    std::size_t vertices = 0;
    // No square corner lies between neighbouring angles, so the straight outer edge of each
    // triangle runs exactly along the outline. Six angles make at most five triangles, which is
    // what the array holds.
    for (std::size_t i = 1; i < fan.count; ++i) {
        triangles[vertices++] = centre;
        triangles[vertices++] = vertexAt(SquareOutlinePoint(fan.angles[i - 1]));
        triangles[vertices++] = vertexAt(SquareOutlinePoint(fan.angles[i]));
    }
    renderer.DrawTriangles(picture, std::span(triangles.data(), vertices), world, color);
}

void Image::DrawSliced(Renderer& renderer, const Sprite& picture, const Rect& dest, const Affine& world) {
    const Vec2 full = SpriteSize(picture);
    // Baked at the size it shows on the target, never above the canvas's:
    // a window smaller than the canvas holds a smaller copy, scaled once.
    const float density = std::min(1.0f, renderer.PixelsPerCanvasUnit());
    const int width = static_cast<int>(std::lround(dest.size.x * density));
    const int height = static_cast<int>(std::lround(dest.size.y * density));
    // Without borders a nine-slice is the same as a plain stretch, and a size that rounds to zero
    // pixels has nothing to bake.
    if (picture.Border().IsEmpty() || width <= 0 || height <= 0) {
        renderer.DrawSprite(picture, {{0, 0}, full}, dest, world, color);
        return;
    }
    const Sprite& sliced = SlicedAt(picture, width, height, density);
    renderer.DrawSprite(sliced, {{0, 0}, SpriteSize(sliced)}, dest, world, color);
}

const Sprite& Image::SlicedAt(const Sprite& picture, int width, int height, float density) {
    // The address alone is not enough: a new sprite may be allocated where a destroyed one stood,
    // and the expired lifetime tells them apart.
    if (_sliced && _slicedFrom == &picture && !_slicedFromLifetime.expired() && _sliced->Width() == width &&
        _sliced->Height() == height) {
        return *_sliced;
    }
    const SliceBorder& border = picture.Border();
    // Borders shrink together when the rect is smaller than they are.
    const float fit = density *
        std::min({1.0f,
                  static_cast<float>(width) / density / static_cast<float>(std::max(1, border.left + border.right)),
                  static_cast<float>(height) / density / static_cast<float>(std::max(1, border.top + border.bottom))});
    // Takes border texels to baked pixels. With density 1, borders of 20 and 20 in a width of 30
    // give a fit of 0.75, so 15 each and no middle.
    const auto scaled = [fit](int edge) { return static_cast<int>(std::lround(static_cast<float>(edge) * fit)); };
    // Four edges bound three columns, and likewise three rows below; cell i runs from edge i to
    // edge i + 1.
    const int sourceX[] = {0, border.left, picture.Width() - border.right, picture.Width()};
    const int sourceY[] = {0, border.top, picture.Height() - border.bottom, picture.Height()};
    const int destX[] = {0, scaled(border.left), width - scaled(border.right), width};
    const int destY[] = {0, scaled(border.top), height - scaled(border.bottom), height};
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // Nothing is stored on failure, so the next draw tries again.
    if (!target) {
        Log::Error("Image: cannot make a nine-slice of " + std::to_string(width) + "x" + std::to_string(height) + ": " +
                   SDL_GetError());
        return picture;  // drawn stretched instead
    }
    // Skipped cells are not written, so the surface must start out transparent.
    SDL_FillRect(target.get(), nullptr, 0);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SDL_Rect from{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                          sourceY[row + 1] - sourceY[row]};
            SDL_Rect to{destX[column], destY[row], destX[column + 1] - destX[column], destY[row + 1] - destY[row]};
            // Rounding can make borders overlap: 10 and 10 in a width of 15 become 8 and 8,
            // leaving a middle of -1, which is skipped.
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            SDL_SoftStretchLinear(picture.Surface(), &from, target.get(), &to);
        }
    }
    _sliced = std::make_shared<Sprite>(std::move(target));
    _slicedFrom = &picture;
    _slicedFromLifetime = picture.Lifetime();
    return *_sliced;
}

float Image::AlphaAt(Vec2 local) const {
    if (!sprite) return 1;
    const Rect rect = DrawnRect();
    // With the aspect preserved, the free bands beside the picture count as transparent.
    if (!rect.Contains(local)) return 0;
    const Vec2 uv{(local.x - rect.min.x) / rect.size.x, (local.y - rect.min.y) / rect.size.y};
    return sprite->AlphaAt(static_cast<int>(uv.x * static_cast<float>(sprite->Width())),
                           static_cast<int>(uv.y * static_cast<float>(sprite->Height())));
}

}  // namespace engine
