#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens placed on one timeline and played as one: loops, easing, delay,
// pause, kill and scaled or unscaled time apply to the whole. Build it in the frame it is made; once
// it starts it takes no more entries (refused with a log line). A tween in a
// sequence keeps its own ease, delay and finite loops; an endless one plays
// one loop. When a Yoyo loop of the sequence plays backwards, its tweens
// rewind and no callbacks are called; each forward loop calls them again.
class Sequence final : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;

    // After everything placed so far.
    Sequence& Append(const TweenHandle& tween) {
        return Do([&](TweenManager& m) { m.Append(Id(), tween.Id()); });
    }
    // At the same time as the last tween, interval or callback placed.
    Sequence& Join(const TweenHandle& tween) {
        return Do([&](TweenManager& m) { m.Join(Id(), tween.Id()); });
    }
    // At that many seconds from the start of the sequence.
    Sequence& Insert(float time, const TweenHandle& tween) {
        return Do([&](TweenManager& m) { m.Insert(Id(), time, tween.Id()); });
    }
    Sequence& AppendInterval(float seconds) {
        return Do([&](TweenManager& m) { m.AppendInterval(Id(), seconds); });
    }
    Sequence& AppendCallback(std::function<void()> callback) {
        return Do([&](TweenManager& m) { m.AppendCallback(Id(), std::move(callback)); });
    }
    Sequence& InsertCallback(float time, std::function<void()> callback) {
        return Do([&](TweenManager& m) { m.InsertCallback(Id(), time, std::move(callback)); });
    }

private:
    template <typename Action>
    Sequence& Do(Action action) {
        if (TweenManager* manager = Manager()) action(*manager);
        return *this;
    }
};

}  // namespace engine
