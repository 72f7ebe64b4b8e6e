/*
 * Gives drawn components a default hit test, owner's rect first and then alpha, and draws nothing.
 */
#include "engine/render/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Graphic::HitTest(Vec2 local) const {
    if (!OwnerTransform().LocalRect().Contains(local)) return false;
    if (alphaHitThreshold <= 0) return true;
    // Tint fades hits too: pixel alpha 0.8 under colour alpha 0.5 counts as 0.4.
    return AlphaAt(local) * color.a >= alphaHitThreshold;
}

void Graphic::Draw(Renderer&) {}

std::optional<Rect> Graphic::OpaqueRect() const { return std::nullopt; }

std::optional<Rect> Graphic::DrawnBounds() const { return std::nullopt; }

float Graphic::AlphaAt(Vec2) const { return 1; }

}  // namespace engine
