#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vec2.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"

// The lobby's paged strip of machine buttons with a dot per page. The
// content's children are the panels; panel 0 leads in and is never snapped
// to, so panel i shows dot i-1. A drag moves the strip freely; released, it
// glides with inertia until it is slower than PanelSnap::SNAP_SPEED_LIMIT and
// then eases onto the nearest panel. Runs on unscaled time.
class SlotIconsSlider : public engine::Component {
public:
    static constexpr float BIG_DOT_SCALE = 1.35f;
    static constexpr float DOT_SPACING = 56;

    struct Look {
        std::shared_ptr<const engine::Sprite> activeDot;
        std::shared_ptr<const engine::Sprite> inactiveDot;
        engine::Ref<engine::GameObject> dotContainer;
    };

    SlotIconsSlider(engine::Ref<engine::ScrollView> scrollRect, engine::Ref<engine::GameObject> contentRect, Look look)
        : scrollRect(std::move(scrollRect)), contentRect(std::move(contentRect)), _look(std::move(look)) {}

    int panCount = 0;
    float snapSpeed = 10;  // share of the way to the panel per second, through a smooth step
    engine::Vec2 contentVector;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::GameObject> contentRect;
    std::vector<engine::Ref<engine::GameObject>> instPans;
    std::vector<float> pansPos;  // the content's x that centres each panel
    int selectedPanID = 1;
    bool isScrolling = false;

    void Scrolling(bool scroll);
    engine::GameObject& CreateDot(bool isActive, bool isBig);
    void SetActiveDot(engine::GameObject& dot, bool active);
    // Puts the strip on a panel at once.
    void ShowPanel(int panel);
    std::size_t DotCount() const { return _dots.size(); }
    const engine::GameObject* ActiveDot() const { return _currentActiveDot.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Snap();
    void CheckSwipe();
    void Select(int panel);
    void ArrangeDots();

    Look _look;
    std::vector<engine::Ref<engine::GameObject>> _dots;
    engine::Ref<engine::GameObject> _currentActiveDot;
    int _lastPanelSelected = 1;
    std::optional<engine::Event<>::Id> _beginDrag;
    std::optional<engine::Event<>::Id> _endDrag;
};
