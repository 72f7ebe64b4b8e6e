#include "game/slots/themes/sisters/SistersLampAnimation.h"

#include "engine/tween/Tweens.h"
#include "game/slots/themes/sisters/LampPlan.h"

void SistersLampAnimation::Start() {
    _startPositions.clear();
    for (const auto& lamp : winterLineLight) {
        _startPositions.push_back(lamp ? lamp->transform.localPosition : engine::Vec3{});
    }
}

void SistersLampAnimation::Light(engine::GameObject& lamp, bool lit) {
    if (engine::GameObject* light = lamp.FindChild(LIGHT)) light->SetActive(lit);
}

void SistersLampAnimation::PutBack() {
    for (std::size_t i = 0; i < winterLineLight.size() && i < _startPositions.size(); ++i) {
        if (!winterLineLight[i]) continue;
        engine::Tweens::KillTweensOf(*winterLineLight[i]);
        winterLineLight[i]->transform.localPosition = _startPositions[i];
    }
    _moved = false;
}

void SistersLampAnimation::ShowLamps(int count) {
    const LampPlan plan(count, static_cast<int>(winterLineLight.size()));
    if (plan.Lit() == 0) return;
    if (_moved) PutBack();
    for (std::size_t i = 0; i < winterLineLight.size(); ++i) {
        if (winterLineLight[i]) Light(*winterLineLight[i], static_cast<int>(i) < plan.Lit());
    }
    if (!plan.Flies() || !_fiveEndPosition) return;
    _moved = true;
    const engine::Vec3 to = _fiveEndPosition->transform.localPosition;
    for (const auto& lamp : winterLineLight) {
        if (lamp) engine::Tweens::Move(*lamp, {to.x, to.y}, LampPlan::FLY_SECONDS).SetDelay(LampPlan::FLY_DELAY);
    }
}

int SistersLampAnimation::LitCount() const {
    int lit = 0;
    for (const auto& lamp : winterLineLight) {
        const engine::GameObject* light = lamp ? lamp->FindChild(LIGHT) : nullptr;
        if (light && light->ActiveSelf()) ++lit;
    }
    return lit;
}
