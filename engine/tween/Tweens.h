#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class GameObject;

// Making tweens, in the current engine:
//
//   Tweens::Move(button, {0, -40}, 0.3f).SetEase(EaseType::OutBack).SetDelay(0.1f).OnComplete([] { ... });
//
// Every tween made for an object is keyed by it: it ends quietly (no
// callbacks) when the object is destroyed, and KillTweensOf ends it. A tween
// reads its start value when it starts (after its delay) and plays from the
// next frame on. Durations are seconds of scaled time unless SetUnscaled().
class Tweens {
public:
    // Local position: for screen objects, the position from their anchors.
    static Tween Move(GameObject& target, Vec2 to, float duration);
    static Tween MoveX(GameObject& target, float to, float duration);
    static Tween MoveY(GameObject& target, float to, float duration);
    static Tween MoveWorld(GameObject& target, Vec2 to, float duration);
    static Tween Scale(GameObject& target, Vec2 to, float duration);
    static Tween Scale(GameObject& target, float to, float duration) { return Scale(target, Vec2{to, to}, duration); }
    // Degrees, clockwise on screen; 360 turns once (no wrapping).
    static Tween Rotate(GameObject& target, float degrees, float duration);

    // Any value behind a getter and a setter, tied to target's life.
    static Tween FloatTo(GameObject& target, std::function<float()> get, std::function<void(float)> set, float to,
                         float duration);
    static Tween ColorTo(GameObject& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                         float duration);
    // A property through an accessor object (see PropertyAccess.h).
    template <typename Access>
    static Tween Property(GameObject& target, Access access, typename ValueTween<Access>::Value to, float duration) {
        return Custom(target, std::make_unique<ValueTween<Access>>(std::move(access), to), duration);
    }
    static Tween Custom(GameObject& target, std::unique_ptr<TweenProperty> property, float duration);

    // Shakes around the start and ends exactly on it. strength: the farthest
    // per axis (degrees for rotation); vibrato: shakes a second; randomness:
    // 0..180 degrees of turn between one shake and the next (0 swings straight
    // back and forth); fadeOut: shakes shrink towards the end.
    static Tween ShakePosition(GameObject& target, Vec2 strength, float duration, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(GameObject& target, float strength, float duration, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(GameObject& target, Vec2 strength, float duration, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);

    // Springs towards start + punch and back, ending exactly on the start.
    // vibrato: swings a second; elasticity 0..1: how far each swing goes back
    // past the start (0: never crosses it).
    static Tween PunchPosition(GameObject& target, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(GameObject& target, float punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(GameObject& target, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);

    static Sequence NewSequence();
    // Calls back after that many seconds (SetUnscaled() for real time); tie it
    // to an object with SetTarget so it dies with it.
    static Tween DelayedCall(float seconds, std::function<void()> callback);

    // Ends every tween of the object and every sequence holding one: quietly,
    // or with complete, each jumping to its end and calling OnComplete.
    static void KillTweensOf(GameObject& target, bool complete = false);
    static bool IsTweening(const GameObject& target);
    // Ends every running tween and sequence, quietly or completing each.
    static void KillAll(bool complete = false);

private:
    static TweenManager& Manager();
};

}  // namespace engine
