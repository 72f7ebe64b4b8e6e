/*
 * Keeps the heights of two strips and lowers them step by step until the real one rests at 0. With
 * 10 icons and a view of 3, the fake strip parks at 5, and both turn at -3 and re-enter at 6.
 */
#include "game/slots/core/ReelMotion.h"

#include <algorithm>
#include <cmath>

ReelMotion::ReelMotion(int imagesCount, int viewIcons)
    : _parked(static_cast<float>(imagesCount / 2)),
      _target(-static_cast<float>(viewIcons)),
      _top(static_cast<float>(imagesCount / 2 + 1)),
      _fake(_parked) {}

bool ReelMotion::Near(float a, float b) { return std::fabs(a - b) < 1e-4f; }

void ReelMotion::Wrap(float& height) const {
    if (height <= _target) height = _top;
}

void ReelMotion::Start() {
    _moving = true;
    _stopping = false;
}

bool ReelMotion::Step(float distance) {
    if (!_moving) return false;
    // Clamping to 0 keeps a step from overshooting the rest: from 0.4, a step of 0.6 lands on 0. A
    // real strip below 0 takes the other branch, down to the turn and round from the top.
    if (_stopping && _real >= 0) {
        _real = std::max(0.0f, _real - distance);
        _fake = _fake >= _parked ? _parked : std::max(_target, _fake - distance);
    } else {
        _real = std::max(_target, _real - distance);
        _fake = std::max(_target, _fake - distance);
    }
    if (Near(_real, 0)) _fake = _parked;
    Wrap(_real);
    Wrap(_fake);
    if (_stopping && Near(_real, 0) && Near(_fake, _parked)) {
        _real = 0;
        _fake = _parked;
        _moving = false;
        _stopping = false;
        return true;
    }
    return false;
}
