/*
 * Builds tweens by pairing an accessor for a value on the target with a property object that turns
 * progress into that value, then hands the pair to the current engine's TweenManager. Custom is
 * where the object tweens meet: moves, scales, rotations and the getter/setter tweens reach it
 * through Property and ValueTween, shakes and punches through the two templates below. Delayed
 * calls and sequences go to the manager directly, without a target or property. The only state
 * held here is the shake seed, which moves on by one with each shake made.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/PropertyAccess.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/ShakeTween.h"

namespace engine {

namespace {

// Each shake gets its own pattern; a fixed series keeps runs repeatable.
std::uint32_t g_shakeSeed = 1;

// Whole number of shakes for the tween's full length, never under two. With vibrato 10, half a
// second gives 5, while 0.1 seconds rounds to 1 and is raised to 2.
int Shakes(int vibrato, float duration) { return std::max(2, static_cast<int>(std::lround(vibrato * duration))); }

// Unlike Shakes, this keeps the fraction: vibrato 10 over 0.25 seconds gives 2.5 swings. Very
// short punches are raised to one full swing, so 0.05 seconds gives 1 and not 0.5.
float Swings(int vibrato, float duration) { return std::max(1.0f, static_cast<float>(vibrato) * duration); }

template <typename Access>
Tween Shake(GameObject& target, Access access, Vec2 strength, float duration, int vibrato, float randomness,
            bool fadeOut) {
    // The seed is taken as the tween is made, so the pattern depends on the order in which shakes
    // are created, not on when they start.
    return Tweens::Custom(target,
                          std::make_unique<ShakeTween<Access>>(access, strength, Shakes(vibrato, duration), randomness,
                                                               fadeOut, g_shakeSeed++),
                          duration);
}

template <typename Access>
Tween Punch(GameObject& target, Access access, Vec2 punch, float duration, int vibrato, float elasticity) {
    return Tweens::Custom(
        target, std::make_unique<PunchTween<Access>>(access, punch, Swings(vibrato, duration), elasticity), duration);
}

}  // namespace

// Looked up afresh on each call, so a tween belongs to whichever engine is current when it is
// made, and there must be one.
TweenManager& Tweens::Manager() { return Engine::Current().GetTweens(); }

// Ownership of the property passes to the manager; the returned Tween carries only the manager and
// what Add gave back for the new entry.
Tween Tweens::Custom(GameObject& target, std::unique_ptr<TweenProperty> property, float duration) {
    TweenManager& manager = Manager();
    return {manager, manager.Add(&target, std::move(property), duration)};
}

Tween Tweens::Move(GameObject& target, Vec2 to, float duration) {
    return Property(target, access::LocalPosition{&target.transform}, to, duration);
}

Tween Tweens::MoveX(GameObject& target, float to, float duration) {
    return Property(target, access::LocalX{&target.transform}, to, duration);
}

Tween Tweens::MoveY(GameObject& target, float to, float duration) {
    return Property(target, access::LocalY{&target.transform}, to, duration);
}

Tween Tweens::MoveWorld(GameObject& target, Vec2 to, float duration) {
    return Property(target, access::WorldPosition{&target.transform}, to, duration);
}

Tween Tweens::Scale(GameObject& target, Vec2 to, float duration) {
    return Property(target, access::LocalScale{&target.transform}, to, duration);
}

Tween Tweens::Rotate(GameObject& target, float degrees, float duration) {
    // Degrees are interpolated as plain numbers, with no search for the shorter way round: from
    // 350 to 10 the halfway value is 180, so the object turns back through 340 degrees.
    return Property(target, access::LocalRotation{&target.transform}, degrees, duration);
}

Tween Tweens::FloatTo(GameObject& target, std::function<float()> get, std::function<void(float)> set, float to,
                      float duration) {
    // Both functions are stored in the tween and called later, the getter when it starts and the
    // setter at each applied value, so whatever they capture must live as long as the tween does.
    return Property(target, access::Functions<float>{std::move(get), std::move(set)}, to, duration);
}

Tween Tweens::ColorTo(GameObject& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                      float duration) {
    return Property(target, access::Functions<Color>{std::move(get), std::move(set)}, to, duration);
}

Tween Tweens::ShakePosition(GameObject& target, Vec2 strength, float duration, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(target, access::LocalPosition{&target.transform}, strength, duration, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(GameObject& target, float strength, float duration, int vibrato, float randomness,
                            bool fadeOut) {
    // A rotation is one number and takes the x of the displacement, so the strength goes into x
    // and y stays 0.
    return Shake(target, access::LocalRotation{&target.transform}, {strength, 0}, duration, vibrato, randomness,
                 fadeOut);
}

Tween Tweens::ShakeScale(GameObject& target, Vec2 strength, float duration, int vibrato, float randomness,
                         bool fadeOut) {
    return Shake(target, access::LocalScale{&target.transform}, strength, duration, vibrato, randomness, fadeOut);
}

Tween Tweens::PunchPosition(GameObject& target, Vec2 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, access::LocalPosition{&target.transform}, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchRotation(GameObject& target, float punch, float duration, int vibrato, float elasticity) {
    return Punch(target, access::LocalRotation{&target.transform}, {punch, 0}, duration, vibrato, elasticity);
}

Tween Tweens::PunchScale(GameObject& target, Vec2 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, access::LocalScale{&target.transform}, punch, duration, vibrato, elasticity);
}

Sequence Tweens::NewSequence() {
    TweenManager& manager = Manager();
    return {manager, manager.AddSequence()};
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    TweenManager& manager = Manager();
    // The wait is a tween with nothing to drive whose duration is the delay, and the callback is
    // its OnComplete. Ending it quietly therefore drops the callback, while completing it early
    // calls it at once.
    return Tween(manager, manager.Add(nullptr, nullptr, seconds)).OnComplete(std::move(callback));
}

void Tweens::KillTweensOf(GameObject& target, bool complete) { Manager().KillTweensOf(target, complete); }

void Tweens::KillAll(bool complete) { Manager().KillAll(complete); }

bool Tweens::IsTweening(const GameObject& target) { return Manager().IsTweening(target); }

}  // namespace engine
