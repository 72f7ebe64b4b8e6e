#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class GameObject;

// A handle to one tween. Copy it freely and keep it as long as you like: once
// the tween has ended (finished, killed, or its target destroyed) every call
// does nothing and IsActive() is false; a newer tween never answers to it.
// A handle must not outlive the engine that made it.
//
// Once a tween is placed in a sequence, the sequence plays it: Pause, Play,
// Kill and Complete through the tween's handle act on the outermost sequence.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager& manager, TweenId id) : _manager(&manager), _id(id) {}

    TweenId Id() const { return _id; }
    bool IsActive() const { return _manager && _manager->IsActive(_id); }
    // Active and not paused.
    bool IsPlaying() const { return _manager && _manager->IsPlaying(_id); }

    void Pause() const {
        if (_manager) _manager->SetPaused(_id, true);
    }
    void Play() const {
        if (_manager) _manager->SetPaused(_id, false);
    }
    // Ends the tween where it stands, calling nothing; with complete, it jumps
    // to its end first and calls OnStart (if it had not started) and OnComplete.
    void Kill(bool complete = false) const {
        if (_manager) _manager->Kill(_id, complete);
    }
    void Complete() const { Kill(true); }

protected:
    detail::TweenNode* Node() const { return _manager ? _manager->Find(_id) : nullptr; }
    TweenManager* Manager() const { return _manager; }

private:
    TweenManager* _manager = nullptr;
    TweenId _id;
};

// The settings every tween and sequence shares, each returning the handle so
// that they chain. Settings are read as the tween plays: set them in the frame
// the tween is made (before it starts, and before it is placed in a sequence).
template <typename Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // Linear unless set. A sequence eases its own timeline.
    Self& SetEase(EaseType ease) {
        return Set([ease](detail::TweenNode& n) { n.ease = ease; });
    }
    // Seconds before it starts: OnStart is called, and the start value read,
    // when the delay is over. The delay is not repeated by loops.
    Self& SetDelay(float seconds) {
        return Set([seconds](detail::TweenNode& n) { n.delay = seconds > 0 ? seconds : 0; });
    }
    // Number of passes; -1 (any negative) loops until killed; 0 counts as 1.
    // Each pass is one loop: with Yoyo every second pass runs backwards, so an
    // even count ends back at the start value and an odd count at the end.
    // OnComplete comes after the last pass (never for an endless tween, unless
    // completed by Kill(true)).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([loops, type](detail::TweenNode& n) {
            n.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            n.loopType = type;
        });
    }
    // Plays on unscaled time: on while the time scale is 0 (open windows).
    Self& SetUnscaled(bool unscaled = true) {
        return Set([unscaled](detail::TweenNode& n) { n.unscaled = unscaled; });
    }
    // Ties the tween to an object: it ends quietly when the object is
    // destroyed, and KillTweensOf(object) ends it. Tweens made for an object
    // are tied to it already; this is for sequences and timers.
    Self& SetTarget(GameObject& target) {
        if (TweenManager* manager = Manager()) manager->SetTarget(Id(), target);
        return self();
    }
    // Once, when it starts after its delay (for a tween in a sequence: each
    // time a loop of the sequence plays it forwards).
    Self& OnStart(std::function<void()> callback) { return Set(&detail::TweenNode::onStart, std::move(callback)); }
    // Every frame it plays, after the new value is applied.
    Self& OnUpdate(std::function<void()> callback) { return Set(&detail::TweenNode::onUpdate, std::move(callback)); }
    // Once, when it has played to its end. Not called when it is killed
    // without completing or when its target is destroyed.
    Self& OnComplete(std::function<void()> callback) {
        return Set(&detail::TweenNode::onComplete, std::move(callback));
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }

private:
    template <typename Change>
    Self& Set(Change change) {
        if (detail::TweenNode* node = Node()) change(*node);
        return self();
    }
    Self& Set(std::function<void()> detail::TweenNode::*callback, std::function<void()> value) {
        if (detail::TweenNode* node = Node()) node->*callback = std::move(value);
        return self();
    }
};

// A tween of one property (or a timer), made by Tweens.
class Tween final : public TweenSettings<Tween> {
public:
    using TweenSettings::TweenSettings;
};

}  // namespace engine
