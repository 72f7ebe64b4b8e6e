#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenId.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class GameObject;

// Owns and plays every tween; the engine updates it once a frame, after
// Update and the routines that wait for the next frame, before LateUpdate.
// Game code goes through Tweens (the factory) and the handles it returns.
//
// Tweens live in one pool of slots that are reused (nothing is allocated per
// frame); the outermost tweens are updated in the order they were made, so
// of two tweens on one property the later one wins. Slots of ended tweens
// are freed at the end of an update, never in the middle of one, so
// callbacks may make, kill and complete tweens freely.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween of a property of target (may be null) over duration seconds;
    // with no property it is a timer that only waits and calls back. It starts
    // playing at the next update.
    TweenId Add(GameObject* target, std::unique_ptr<TweenProperty> property, float duration);
    TweenId AddSequence();

    // Placing tweens in a sequence, which plays them from then on. Only a
    // sequence that has not started takes entries, and only tweens that are
    // not playing and not in a sequence; anything else is refused with a log
    // line. An endless tween plays one loop in a sequence. Configure a tween
    // (delay, loops) before it is placed: its length is taken then.
    void Insert(TweenId sequence, double time, TweenId tween);
    // At the end of the sequence so far (after its last entry or interval).
    void Append(TweenId sequence, TweenId tween);
    // At the same time as the entry, interval or callback placed last.
    void Join(TweenId sequence, TweenId tween);
    void AppendInterval(TweenId sequence, double seconds);
    void InsertCallback(TweenId sequence, double time, std::function<void()> callback);
    void AppendCallback(TweenId sequence, std::function<void()> callback);

    // Keys the tween by that object: it dies with it and KillTweensOf finds it.
    void SetTarget(TweenId tween, GameObject& target);

    // These act on the outermost sequence of a tween that is in one.
    void SetPaused(TweenId tween, bool paused);
    // Ends the tween at once. With complete, it first jumps to its end (an
    // endless tween to the end of a forward loop) and calls OnStart if it had
    // not started and OnComplete; without, no callback is called.
    void Kill(TweenId tween, bool complete = false);
    void Complete(TweenId tween) { Kill(tween, true); }
    bool IsActive(TweenId tween) const { return Find(tween) != nullptr; }
    bool IsPlaying(TweenId tween) const;

    // Ends every tween of the target (see Kill), and every sequence holding
    // one. A lookup by the object's id, not a scan of all tweens.
    void KillTweensOf(const GameObject& target, bool complete = false);
    bool IsTweening(const GameObject& target) const;
    // Ends every tween and sequence (see Kill), as a change of scene does.
    void KillAll(bool complete = false);
    // Outermost tweens and sequences that have not ended.
    std::size_t ActiveCount() const;

    // The node of a tween that has not ended, for its settings; else null.
    detail::TweenNode* Find(TweenId tween);
    const detail::TweenNode* Find(TweenId tween) const;

    void Update(float deltaTime, float unscaledDeltaTime);

private:
    using Node = detail::TweenNode;

    // Where a tween is after some seconds of play (its delay excluded).
    struct Position {
        int pass;  // which loop
        bool forward;  // this loop plays from start to end
        double progress;  // 0..1 from the start value to the end value
        bool finished;
    };

    TweenId Allocate();
    Node& At(std::uint32_t slot) { return _nodes[slot]; }
    std::uint32_t RootOf(std::uint32_t slot) const;
    Node* FindSequenceToFill(TweenId sequence);
    bool CanPlace(TweenId sequence, TweenId tween);

    static Position Locate(const Node& node, double played);
    // Plays the node to `time` seconds after it began (delay included);
    // callbacks only when notify. True when it reached its end.
    bool Drive(std::uint32_t slot, double time, bool notify);
    // Drive for the outermost tween: a failing property ends its tween.
    bool DriveOutermost(std::uint32_t slot, double time);
    void DriveEntries(std::uint32_t slot, const Position& at, bool notify);
    void DriveEntriesTo(std::uint32_t slot, double time, bool forward, bool notify);
    void StartPass(Node& sequence, int pass, bool forward);

    void Retire(std::uint32_t slot);
    void Release(std::uint32_t slot);
    void ReleaseRetired();
    void Key(std::uint32_t slot, GameObject& target);
    void Unkey(std::uint32_t slot);

    // A deque: nodes keep their address while callbacks add tweens.
    std::deque<Node> _nodes;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _running;  // outermost tweens, in creation order
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> _byTarget;
};

}  // namespace engine
