/*
 * Lights the first lamps of the row for a win, puts them out after a delay and, when the plan says
 * so, flies them to the end marker. Start must record the resting places before a first flight,
 * since PutBack restores from them.
 */
#include "game/slots/themes/sisters/SistersLampAnimation.h"

#include "engine/tween/Tweens.h"
#include "game/slots/themes/sisters/LampPlan.h"

void SistersLampAnimation::Start() {
    _startPositions.clear();
    for (const auto& light : winterLineLight) {
        // An empty light still takes a slot, so that both lists keep the same indexes.
        _startPositions.push_back(light ? light->transform.localPosition : engine::Vec3{});
    }
}

void SistersLampAnimation::PutBack() {
    for (std::size_t i = 0; i < winterLineLight.size() && i < _startPositions.size(); ++i) {
        if (winterLineLight[i]) winterLineLight[i]->transform.localPosition = _startPositions[i];
    }
    _moved = false;
}

void SistersLampAnimation::ShowLamps(int count) {
    const LampPlan plan(count, static_cast<int>(winterLineLight.size()));
    if (plan.Lit() == 0) return;
    // What an earlier win started (its flight, its lights going out) stops here.
    for (const auto& light : winterLineLight) {
        if (light) engine::Tweens::KillTweensOf(*light);
    }
    // Comes after the kill, or a running flight would pull the lights away again.
    if (_moved) PutBack();
    for (std::size_t i = 0; i < winterLineLight.size(); ++i) {
        if (!winterLineLight[i]) continue;
        engine::GameObject& light = *winterLineLight[i];
        light.SetActive(static_cast<int>(i) < plan.Lit());
        engine::Ref<engine::GameObject> lit(light);
        // Tied to the light through SetTarget, so the next win's kill also cancels this
        // switch-off.
        engine::Tweens::DelayedCall(LampPlan::LIT_SECONDS, [lit] {
            if (lit) lit->SetActive(false);
        }).SetTarget(light);
    }
    if (!plan.Flies() || !_fiveEndPosition) return;
    _moved = true;
    const engine::Vec3 to = _fiveEndPosition->transform.localPosition;
    for (const auto& light : winterLineLight) {
        if (light) engine::Tweens::Move(*light, {to.x, to.y}, LampPlan::FLY_SECONDS).SetDelay(LampPlan::FLY_DELAY);
    }
}

int SistersLampAnimation::LitCount() const {
    int lit = 0;
    for (const auto& light : winterLineLight) {
        if (light && light->ActiveSelf()) ++lit;
    }
    return lit;
}
