#pragma once

#include <memory>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/render/Graphic.h"

namespace engine {

class Sprite;

// A sprite drawn into the owner's rect, tinted by color. Without a sprite it
// is a flat rect of its colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where a fill starts. Horizontal: Left or Right; vertical: Top or Bottom;
    // radial: the edge the sweep starts from.
    enum class FillOrigin { Left, Right, Top, Bottom };

    Image() = default;
    explicit Image(std::shared_ptr<const Sprite> sprite) : sprite(std::move(sprite)) {}

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;  // 0..1 of the picture shown, for Filled
    bool fillClockwise = true;
    bool preserveAspect = false;  // fit the sprite inside the rect instead of stretching it

    // Sets the owner's size to the sprite's size in pixels.
    void SetNativeSize();

    void Draw(Renderer& renderer) override;
    // Drawn whole and unturned with an opaque sprite (or as a flat colour) at full alpha.
    std::optional<Rect> OpaqueRect() const override;
    std::optional<Rect> DrawnBounds() const override;

protected:
    float AlphaAt(Vec2 local) const override;

private:
    Rect DrawnRect() const;
    void DrawFilled(Renderer& renderer, const Sprite& picture, const Rect& dest, const Affine& world) const;
    void DrawRadial(Renderer& renderer, const Sprite& picture, const Rect& dest, const Affine& world) const;
    void DrawSliced(Renderer& renderer, const Sprite& picture, const Rect& dest, const Affine& world);
    // The nine pieces stretched once into a sprite of the drawn size in
    // target pixels (`density` of them a canvas unit): one draw a frame
    // instead of nine scaled ones.
    const Sprite& SlicedAt(const Sprite& picture, int width, int height, float density);

    std::shared_ptr<Sprite> _sliced;
    const Sprite* _slicedFrom = nullptr;
    std::weak_ptr<const void> _slicedFromLifetime;
};

}  // namespace engine
