/*
 * Computes rectangles and matrices on demand from the anchor, pivot and offset fields. Nothing is
 * cached, so each query walks up the parents to the canvas and sees field changes at once.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->transform : nullptr;
}

Rect Transform::ParentRect() const {
    if (const Transform* parent = Parent()) return parent->LocalRect();
    return {{0, 0}, Engine::Current().CanvasSize()};
}

Rect Transform::LocalRect() const {
    const Vec2 parentSize = ParentRect().size;
    // In a parent 200 wide, anchors 0 to 1 with sizeDelta -20 give a width of 180; a pivot of 0.5
    // puts the left edge at -90.
    const Vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return {Vec2{0, 0} - size * pivot, size};
}

void Transform::SetSize(Vec2 size) { sizeDelta = size - ParentRect().size * (anchorMax - anchorMin); }

void Transform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    // Uneven margins shift the centre: left 10 and right 30 in a width of 200 give a width of 160
    // and a shift of -10, so it spans 10 to 170.
    localPosition.x = (left - right) * 0.5f;
    localPosition.y = (top - bottom) * 0.5f;
}

Vec2 Transform::AnchoredOrigin() const {
    const Rect parent = ParentRect();
    const Vec2 anchorArea = parent.size * (anchorMax - anchorMin);
    return parent.min + parent.size * anchorMin + anchorArea * pivot;
}

Affine Transform::LocalMatrix() const {
    // Scale applies first, then rotation, both around the pivot, then the move into the parent's
    // space.
    return Affine::Translation(AnchoredOrigin() + localPosition.XY()) * Affine::Rotation(localRotation) *
        Affine::Scale(localScale);
}

Affine Transform::WorldMatrix() const {
    const Affine local = LocalMatrix();
    if (const Transform* parent = Parent()) return parent->WorldMatrix() * local;
    return local;
}

void Transform::SetWorldPosition(Vec2 world) {
    Affine parentInverse;
    const Affine parentWorld = Parent() ? Parent()->WorldMatrix() : Affine{};
    // A parent that cannot be inverted, such as one scaled to zero, leaves the position unchanged.
    if (!parentWorld.Invert(parentInverse)) return;
    const Vec2 offset = parentInverse.Apply(world) - AnchoredOrigin();
    localPosition.x = offset.x;
    localPosition.y = offset.y;
}

bool Transform::WorldToLocal(Vec2 world, Vec2& local) const {
    Affine inverse;
    if (!WorldMatrix().Invert(inverse)) return false;
    local = inverse.Apply(world);
    return true;
}

}  // namespace engine
