#include "game/slots/core/ReelMotion.h"

#include <algorithm>
#include <cmath>

ReelMotion::ReelMotion(int imagesCount, int viewIcons)
    : _parked(static_cast<float>(imagesCount / 2)),
      _target(-static_cast<float>(viewIcons)),
      _top(_target + LoopOf(imagesCount)),
      _fake(_parked) {}

float ReelMotion::LoopOf(int imagesCount) { return static_cast<float>(imagesCount / 2 * 2); }

bool ReelMotion::Near(float a, float b) { return std::fabs(a - b) < 1e-4f; }

void ReelMotion::Wrap(float& height) const {
    // By the whole loop of both strips, keeping what the step carried past
    // the lowest point: the strips stay exactly half a loop apart.
    if (height <= _target) height += _top - _target;
}

void ReelMotion::Start() {
    _moving = true;
    _stopping = false;
}

bool ReelMotion::Step(float distance) {
    if (!_moving) return false;
    const bool landing = _stopping && _real >= 0;
    const float by = landing ? std::min(distance, _real) : distance;
    _real -= by;
    _fake -= by;
    Wrap(_real);
    Wrap(_fake);
    if (landing && Near(_real, 0)) {
        _real = 0;
        _fake = _parked;
        _moving = false;
        _stopping = false;
        return true;
    }
    return false;
}
