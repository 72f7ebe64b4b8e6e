#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Scrolls its content (a child of the viewport, unscaled relative to it) by
// dragging. On release the content glides on with the drag's velocity, which
// decays to decelerationRate of itself each second; elastic bounds let the
// content be pulled past its edges with growing resistance and spring back,
// clamped bounds stop it at the edges. With paging, a release snaps to the
// nearest horizontal page (a flick goes to the neighbouring one). Runs on
// unscaled time: scroll views work while windows hold the game paused.
class ScrollView : public Component, public IDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<GameObject> content;
    Ref<GameObject> viewport;  // the owner when left empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds an overstretched content takes to settle back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity left after a second of gliding

    bool paging = false;
    float pageWidth = 0;  // the viewport's width when 0
    float snapTime = 0.12f;  // seconds a snap takes to settle on its page
    float flickSpeed = 400;  // canvas px/s: a release this fast turns the page
    Event<int> onPageChanged;
    // Raised when a drag of the content begins and when it ends.
    Event<> onBeginDrag;
    Event<> onEndDrag;

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    bool IsDragging() const { return _dragging; }
    void StopMovement();

    // The content's scroll position: its localPosition.
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);

    int PageCount() const;
    int CurrentPage() const { return _page; }
    // Moves to a page (clamped to the pages there are), gliding or at once;
    // raises onPageChanged when the page changes.
    void SetPage(int page, bool animate = true);

    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    GameObject& View() const { return viewport ? *viewport : Owner(); }
    Rect ViewRect() const;
    // The content's rect in the viewport's space.
    Rect ContentBounds() const;
    // The move that brings the content, shifted by delta, back inside the
    // bounds (zero when it is inside).
    Vec2 OutOfBounds(Vec2 delta) const;
    bool PointerInView(Vec2 screenPoint, Vec2& local) const;
    float PageSize() const;
    // How far the content has scrolled from its first page, in pages.
    float PagePosition() const;
    void Glide(float dt);
    void Snap(float dt);

    bool _dragging = false;
    Vec2 _velocity;
    Vec2 _pointerStart;  // in the viewport's space
    Vec2 _contentStart;
    Vec2 _previousPosition;
    int _page = 0;
    bool _snapping = false;
    float _snapTargetX = 0;
};

}  // namespace engine
