/*
 * Takes the owner's rect between its local space and the canvas: the hit test brings the point
 * inward, the clip box brings the corners outward.
 */
#include "engine/render/Mask.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

bool Mask::Contains(Vec2 world) const {
    Vec2 local;
    // A point that cannot be mapped counts as outside.
    if (!OwnerTransform().WorldToLocal(world, local)) return false;
    return OwnerTransform().LocalRect().Contains(local);
}

Rect Mask::ScreenClipRect() const {
    const Transform& transform = OwnerTransform();
    const Rect local = transform.LocalRect();
    const Affine world = transform.WorldMatrix();
    const Vec2 corners[] = {world.Apply(local.min), world.Apply({local.Max().x, local.min.y}), world.Apply(local.Max()),
                            world.Apply({local.min.x, local.Max().y})};
    // Under rotation any corner can be the extreme one, so all four count.
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& corner : corners) {
        lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
        hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
    }
    return {lo, hi - lo};
}

}  // namespace engine
