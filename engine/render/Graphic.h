#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

class Renderer;

// Base of every drawn screen component (Image, Text, particles). The renderer
// calls Draw for each active, enabled graphic in draw order; pointer input asks
// HitTest, topmost first.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Light laid over what the graphic draws: its shape, in this colour, at
    // this alpha. Unlike `color`, which multiplies and so can only darken a
    // textured sprite, it brightens towards a colour (an opening's flash).
    Color flash = Color::Clear();
    bool raycastTarget = true;  // takes pointer hits
    float alphaHitThreshold = 0;  // 0: the whole rect hits; > 0: only pixels whose alpha >= threshold

    // local: a point in the owner's local space (pivot at origin), as
    // Transform::WorldToLocal gives. The rect test, plus the alpha test when a
    // threshold is set.
    virtual bool HitTest(Vec2 local) const;

    // Draws with the owner's world transform. The base draws nothing, which
    // makes a plain Graphic an invisible hit area.
    virtual void Draw(Renderer& renderer);
    // The screen rect it paints over with opaque colour, hiding what was drawn
    // there before it (the renderer then leaves that out); none for the base.
    virtual std::optional<Rect> OpaqueRect() const;
    // The screen box it draws within; none (the base) when it may draw
    // anywhere, which keeps it from being left out under an opaque rect.
    virtual std::optional<Rect> DrawnBounds() const;

protected:
    // Opacity 0..1 of what is drawn at a local point inside the rect; the
    // alpha hit test reads it. The base is opaque everywhere.
    virtual float AlphaAt(Vec2 local) const;
};

}  // namespace engine
