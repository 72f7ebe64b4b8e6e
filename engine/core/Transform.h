#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

class GameObject;

// Where an object sits relative to its parent. Screen objects also have a
// rectangle: anchors pick an area of the parent's rectangle (a point when
// anchorMin equals anchorMax, a stretch otherwise), sizeDelta grows that area
// into the object's size, the pivot is the object's own origin inside its
// rectangle, and localPosition moves the pivot away from its anchored place.
// With the defaults (all at the centre, size 0) it is a plain scene-graph
// transform around the parent's origin. Root objects are laid out on the
// canvas rectangle, origin at the top left, y downwards.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vec3 localPosition;
    float localRotation = 0;  // degrees, clockwise on screen
    Vec2 localScale{1, 1};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta;

    GameObject& Owner() const { return _owner; }
    Transform* Parent() const;

    // The rectangle in this object's own space (its pivot at the origin).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().size; }
    // Sets the size for point anchors; with stretched anchors it sets sizeDelta
    // so that the resulting size is the one asked for.
    void SetSize(Vec2 size);
    // Fill the parent's rectangle, inset by the given margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    void SetAnchors(Vec2 anchor) { anchorMin = anchorMax = anchor; }

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec2 WorldPosition() const { return WorldMatrix().Apply({0, 0}); }
    void SetWorldPosition(Vec2 world);
    // Point in this object's space -> screen space, and back.
    Vec2 LocalToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
    bool WorldToLocal(Vec2 world, Vec2& local) const;

private:
    Rect ParentRect() const;
    // Where the pivot sits in the parent's space before localPosition moves it.
    Vec2 AnchoredOrigin() const;

    GameObject& _owner;
};

}  // namespace engine
