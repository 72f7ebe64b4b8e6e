/*
 * Moves a content object by writing its localPosition, with the work split by phase. While a drag
 * lasts the drag handlers place the content and LateUpdate measures its speed; otherwise
 * LateUpdate lets Snap ease it to a page or Glide coast and spring it back. These phases share
 * _velocity, so the speed gathered in a drag carries on after release. OutOfBounds is the common
 * measure of overstretch, taken from the content's rect mapped into the viewport's space. OnDrag
 * and OnEndDrag do nothing unless OnBeginDrag has accepted the drag first.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace engine {

namespace {

// A critically damped spring towards target that settles in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Both sides are true when the result passed a target above, both false when it reached or
    // passed a target at or below.
    if ((target - current > 0) == (result > target)) {  // overshot: stop on the target
        result = target;
        velocity = 0;
    }
    return result;
}

// How far a drag past the edge shows: less and less the further it goes.
float RubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but never reaches it: with a view of 100, a pull of 100 shows
    // as about 35.5.
    const float magnitude = (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretch < 0 ? -magnitude : magnitude;
}

float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

Vec2 ScrollView::ContentPosition() const { return content ? content->transform.localPosition.XY() : Vec2{}; }

void ScrollView::SetContentPosition(Vec2 position) {
    if (!content) return;
    // A locked axis keeps its present value, so callers can pass a full position without checking
    // the flags.
    if (!horizontal) position.x = content->transform.localPosition.x;
    if (!vertical) position.y = content->transform.localPosition.y;
    content->transform.localPosition.x = position.x;
    content->transform.localPosition.y = position.y;
}

void ScrollView::StopMovement() {
    _velocity = {};
    _snapping = false;
}

Rect ScrollView::ViewRect() const { return View().transform.LocalRect(); }

Rect ScrollView::ContentBounds() const {
    if (!content) return {};
    const Transform& view = View().transform;
    Affine toView;
    // A view whose matrix has no inverse, such as one scaled to zero, yields an empty rect.
    if (!view.WorldMatrix().Invert(toView)) return {};
    const Affine map = toView * content->transform.WorldMatrix();
    const Rect local = content->transform.LocalRect();
    // Two opposite corners are enough while the content is not rotated against the view. Sorting
    // them afterwards keeps the size positive if an axis is mirrored.
    const Vec2 a = map.Apply(local.min), b = map.Apply(local.Max());
    const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {lo, hi - lo};
}

Vec2 ScrollView::OutOfBounds(Vec2 delta) const {
    if (movementType == MovementType::Unrestricted) return {};
    const Rect view = ViewRect();
    const Rect bounds = ContentBounds();
    Vec2 correction;
    for (int axis = 0; axis < 2; ++axis) {
        const float viewMin = Axis(view.min, axis), viewMax = Axis(view.Max(), axis);
        // The bounds are measured where the content is now, so delta is relative to its current
        // position, not to the start of a drag.
        const float min = Axis(bounds.min, axis) + Axis(delta, axis);
        const float max = Axis(bounds.Max(), axis) + Axis(delta, axis);
        // Content smaller than the view rests against its start edge.
        if (max - min <= viewMax - viewMin || min > viewMin) {
            // With a view of 0 to 100, content at 20 to 320 gets -20. Content at -250 to 50 fails
            // this test and gets +50 from the branch below.
            Axis(correction, axis) = viewMin - min;
        } else if (max < viewMax) {
            Axis(correction, axis) = viewMax - max;
        }
    }
    if (!horizontal) correction.x = 0;
    if (!vertical) correction.y = 0;
    return correction;
}

bool ScrollView::PointerInView(Vec2 screenPoint, Vec2& local) const {
    return View().transform.WorldToLocal(screenPoint, local);
}

void ScrollView::OnBeginDrag(PointerEventData& pointer) {
    if (!PointerInView(pointer.position, _pointerStart)) return;
    _dragging = true;
    _snapping = false;
    _velocity = {};
    // Each move is computed from these two start points instead of being added up, so resistance
    // at an edge leaves no lasting offset between pointer and content.
    _contentStart = ContentPosition();
    onBeginDrag.Invoke();
}

void ScrollView::OnDrag(PointerEventData& pointer) {
    Vec2 local;
    if (!_dragging || !PointerInView(pointer.position, local)) return;
    Vec2 position = _contentStart + (local - _pointerStart);
    const Vec2 correction = OutOfBounds(position - ContentPosition());
    if (movementType == MovementType::Clamped) {
        position += correction;
    } else if (movementType == MovementType::Elastic) {
        const Vec2 viewSize = ViewRect().size;
        for (int axis = 0; axis < 2; ++axis) {
            const float over = Axis(correction, axis);
            // Adding over would put the content on its edge; subtracting the rubber band lets part
            // of the pull show again. With over -100 and a view of 100 the position changes by
            // about -64.5, leaving 35.5 past the edge.
            if (over != 0) Axis(position, axis) += over - RubberBand(over, Axis(viewSize, axis));
        }
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    onEndDrag.Invoke();
    if (!paging) return;
    int target = static_cast<int>(std::lround(PagePosition()));
    // A flick counts only if the drag did not already reach another page by rounding. Negative
    // velocity means the content moves left, which brings up the next page. This has to be read
    // before SetPage clears the velocity.
    if (target == _page && std::abs(_velocity.x) >= flickSpeed) target += _velocity.x < 0 ? 1 : -1;
    SetPage(target);
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

float ScrollView::PageSize() const { return pageWidth > 0 ? pageWidth : ViewRect().size.x; }

int ScrollView::PageCount() const {
    const float size = PageSize();
    if (size <= 0) return 1;
    // The small deduction keeps a rounding surplus from adding a page: content 1002 wide with
    // pages of 500 gives 2.004, then 1.994, and so 2 pages.
    return std::max(1, static_cast<int>(std::ceil(ContentBounds().size.x / size - 0.01f)));
}

float ScrollView::PagePosition() const {
    const float size = PageSize();
    // Content whose left edge lies 750 left of the view's, with pages of 500, is at 1.5.
    return size > 0 ? (ViewRect().min.x - ContentBounds().min.x) / size : 0;
}

void ScrollView::SetPage(int page, bool animate) {
    page = std::clamp(page, 0, PageCount() - 1);
    // Turns the distance in pages into a localPosition: at page position 1.2 with pages of 500,
    // page 1 needs the content moved by +100.
    _snapTargetX = ContentPosition().x + (PagePosition() - static_cast<float>(page)) * PageSize();
    _velocity = {};
    _snapping = animate;
    if (!animate) SetContentPosition({_snapTargetX, ContentPosition().y});
    // Returning to the same page still snaps the content into place but raises no event. Otherwise
    // _page is updated first, so listeners read the new page.
    if (page == _page) return;
    _page = page;
    onPageChanged.Invoke(page);
}

void ScrollView::LateUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    // Without elapsed time there is no speed to measure, and the division by dt below would fail.
    if (!content || dt <= 0) return;
    const Vec2 position = ContentPosition();
    // The measured speed is blended in by dt * 10, so a frame of 0.02 s counts for 20% and one
    // uneven frame does not decide the release speed.
    if (_dragging) {
        if (inertia)
            _velocity = Vec2::Lerp(_velocity, (position - _previousPosition) * (1.0f / dt), std::min(1.0f, dt * 10));
    } else if (_snapping) {
        Snap(dt);
    } else {
        Glide(dt);
    }
    // Stored in every phase, so the first frame of a drag measures from the last frame's position.
    _previousPosition = ContentPosition();
}

void ScrollView::Snap(float dt) {
    const Vec2 position = ContentPosition();
    const float x = SmoothDamp(position.x, _snapTargetX, _velocity.x, snapTime, dt);
    // Within half a unit the content lands exactly on the page and snapping ends, instead of
    // creeping on.
    if (std::abs(x - _snapTargetX) < 0.5f) {
        SetContentPosition({_snapTargetX, position.y});
        StopMovement();
        return;
    }
    SetContentPosition({x, position.y});
}

void ScrollView::Glide(float dt) {
    Vec2 position = ContentPosition();
    const Vec2 correction = OutOfBounds({});
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Axis(_velocity, axis);
        if (movementType == MovementType::Elastic && Axis(correction, axis) != 0) {
            const float at = Axis(position, axis);
            // The spring takes over the glide's speed, so content that coasts past an edge slows
            // down and returns without a jolt.
            Axis(position, axis) = SmoothDamp(at, at + Axis(correction, axis), speed, elasticity, dt);
            if (std::abs(speed) < 1) speed = 0;
        } else if (inertia) {
            // Raising to dt makes the decay independent of frame rate: at 0.135, a speed of 1000
            // is about 367 after half a second.
            speed *= std::pow(decelerationRate, dt);
            if (std::abs(speed) < 1) speed = 0;
            Axis(position, axis) += speed * dt;
        } else {
            speed = 0;
        }
    }
    if (movementType == MovementType::Clamped) position += OutOfBounds(position - ContentPosition());
    if (!(position == ContentPosition())) SetContentPosition(position);
}

}  // namespace engine
