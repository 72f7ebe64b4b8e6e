/*
 * Pages a strip of panels: Start records the content position that centres each panel, and each
 * Update selects the nearest one, lights its dot and, once the strip is slow and not being
 * dragged, eases the content towards it. Awake has to make the dots before Start selects a panel.
 * Panel 0 has no dot, so panel n belongs to dot n - 1.
 */
#include "game/ui/lobby/SlotIconsSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "game/services/GARequests.h"
#include "game/ui/lobby/PanelSnap.h"

void SlotIconsSlider::Awake() {
    if (!contentRect) return;
    const std::size_t children = contentRect->ChildCount();
    // All unlit: Start lights the dot of the panel it opens on.
    for (std::size_t i = 1; i < children; ++i) CreateDot(false, true);
}

void SlotIconsSlider::Start() {
    // Begins equal to the opening panel, so that opening the lobby does not count as a swipe.
    _lastPanelSelected = selectedPanID;
    if (!contentRect) return;
    const engine::GameObject& view = scrollRect ? scrollRect->Owner() : Owner();
    const float centre = view.transform.Size().x / 2;
    for (std::size_t i = 0; i < contentRect->ChildCount(); ++i) {
        engine::GameObject& panel = contentRect->Child(i);
        instPans.emplace_back(panel);
        const engine::Transform& rect = panel.transform;
        // The content position that brings the panel's middle to the view's centre; the pivot term
        // moves from the pivot to the middle. In a view 1000 wide, a panel at x 300, 200 wide with
        // pivot 0, gives 500 - (300 + 100) = 100.
        pansPos.push_back(centre - (rect.localPosition.x + (0.5f - rect.pivot.x) * rect.Size().x));
    }
    panCount = static_cast<int>(instPans.size());
    if (scrollRect) {
        _beginDrag = scrollRect->onBeginDrag.Subscribe([this] { Scrolling(true); });
        _endDrag = scrollRect->onEndDrag.Subscribe([this] { Scrolling(false); });
    }
    ShowPanel(selectedPanID);
}

void SlotIconsSlider::OnDestroy() {
    if (!scrollRect) return;
    if (_beginDrag) scrollRect->onBeginDrag.Unsubscribe(*_beginDrag);
    if (_endDrag) scrollRect->onEndDrag.Unsubscribe(*_endDrag);
}

void SlotIconsSlider::Scrolling(bool scroll) {
    isScrolling = scroll;
    // Snap switches inertia off when the strip slows or reaches an end, so each drag has to switch
    // it on again for the release to glide.
    if (scroll && scrollRect) scrollRect->inertia = true;
}

engine::GameObject& SlotIconsSlider::CreateDot(bool isActive, bool isBig) {
    engine::GameObject& dot = _look.dotContainer ? _look.dotContainer->CreateChild("dot") : Owner().CreateChild("dot");
    const auto& sprite = isActive ? _look.activeDot : _look.inactiveDot;
    if (isBig) dot.transform.localScale = {BIG_DOT_SCALE, BIG_DOT_SCALE};
    if (sprite) {
        dot.transform.SetSize({static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())});
    }
    engine::Image& image = dot.AddComponent<engine::Image>(sprite);
    image.raycastTarget = false;
    _dots.emplace_back(dot);
    ArrangeDots();
    return dot;
}

void SlotIconsSlider::ArrangeDots() {
    // Three dots give a middle of 1 and offsets of -1, 0 and 1 spacings. The whole row is laid out
    // again for each new dot, because adding one shifts the others.
    const float middle = (static_cast<float>(_dots.size()) - 1) / 2;
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        if (_dots[i]) _dots[i]->transform.localPosition.x = (static_cast<float>(i) - middle) * DOT_SPACING;
    }
}

void SlotIconsSlider::SetActiveDot(engine::GameObject& dot, bool active) {
    if (auto* image = dot.GetComponent<engine::Image>()) image->sprite = active ? _look.activeDot : _look.inactiveDot;
}

void SlotIconsSlider::ShowPanel(int panel) {
    // Also keeps the index into pansPos below within range.
    if (panel < 1 || panel >= panCount || !scrollRect) return;
    Select(panel);
    contentVector = {pansPos[static_cast<std::size_t>(panel)], scrollRect->ContentPosition().y};
    // Speed left from a drag would carry the content off the panel again.
    scrollRect->StopMovement();
    scrollRect->SetContentPosition(contentVector);
}

void SlotIconsSlider::Update() {
    Snap();
    CheckSwipe();
}

void SlotIconsSlider::Select(int panel) {
    // At the opening ShowPanel the id already matches but no dot is lit yet, hence the second
    // condition.
    if (panel == selectedPanID && _currentActiveDot) return;
    if (_currentActiveDot) SetActiveDot(*_currentActiveDot, false);
    selectedPanID = panel;
    // For panel 0 this wraps to a huge index, which fails the range check below and leaves no dot
    // lit.
    const std::size_t dot = static_cast<std::size_t>(panel - 1);
    _currentActiveDot = dot < _dots.size() ? _dots[dot] : engine::Ref<engine::GameObject>();
    if (_currentActiveDot) SetActiveDot(*_currentActiveDot, true);
}

void SlotIconsSlider::Snap() {
    if (!scrollRect || pansPos.empty()) return;
    const float x = scrollRect->ContentPosition().x;
    // With panels laid out from left to right the positions fall, so front() is the left end and
    // back() the right; at or beyond either, a released strip stops gliding.
    if ((x >= pansPos.front() || x <= pansPos.back()) && !isScrolling) scrollRect->inertia = false;
    Select(PanelSnap::Nearest(x, pansPos, selectedPanID));
    const float speed = std::abs(scrollRect->Velocity().x);
    if (speed < PanelSnap::SNAP_SPEED_LIMIT && !isScrolling) scrollRect->inertia = false;
    if (speed > PanelSnap::SNAP_SPEED_LIMIT || isScrolling) return;
    const float target = pansPos[static_cast<std::size_t>(selectedPanID)];
    // The step starts from the current x each frame, so it shrinks as the target nears. With a
    // snapSpeed of 10 and a frame of 0.02 s, the share 0.2 is eased to 0.104 of the remaining way.
    contentVector = {PanelSnap::SmoothStep(x, target, snapSpeed * engine::Time::UnscaledDeltaTime()), contentVector.y};
    scrollRect->SetContentPosition({contentVector.x, scrollRect->ContentPosition().y});
}

// Runs after Snap, so it sees this frame's selection. A panel change made while the strip glides
// is reported only when the next drag begins, if the selection still differs then.
void SlotIconsSlider::CheckSwipe() {
    if (!isScrolling || selectedPanID == _lastPanelSelected) return;
    GARequests::LobbySwipe(selectedPanID < _lastPanelSelected ? "Left" : "right");
    _lastPanelSelected = selectedPanID;
}
