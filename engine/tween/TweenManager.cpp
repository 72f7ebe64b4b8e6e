/*
 * Plays a pool of tweens, timers and sequences forward by frame time. Update adds the frame's
 * seconds to each unpaused outermost tween, and Drive turns the total into a pass and a progress
 * through Locate, applies the property or hands the time down to a sequence's entries, then calls
 * the callbacks. A slot moves from Allocate, which makes it alive, to Retire, which ends it and
 * outdates its ids, to Release, which clears it for reuse. Release waits for the end of Update, so
 * code that continues after a callback can still read its node and must check IsAlive before going
 * on.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

using Node = detail::TweenNode;

// Frame times are float sums: a tween of 0.3 s must end on its 18th frame of
// 1/60 s, not one frame late because the sum came to 0.29999998.
constexpr double EPSILON = 1e-6;

// Tied to an object that has been destroyed since.
bool TargetLost(const Node& node) { return node.hasTarget && !node.target; }

// An unset callback is skipped, because calling an empty std::function throws.
void Notify(Node& node, std::function<void()> Node::*callback, const char* what) {
    if (node.*callback) Guarded(what, node.*callback);
}

}  // namespace

TweenId TweenManager::Allocate() {
    std::uint32_t slot;
    if (_free.empty()) {
        slot = static_cast<std::uint32_t>(_nodes.size());
        _nodes.emplace_back();
    } else {
        slot = _free.back();
        _free.pop_back();
    }
    Node& node = At(slot);
    node.state = Node::State::Alive;
    return {slot, node.generation};
}

TweenId TweenManager::Add(GameObject* target, std::unique_ptr<TweenProperty> property, float duration) {
    const TweenId id = Allocate();
    Node& node = At(id.slot);
    node.property = std::move(property);
    node.duration = duration > 0 ? duration : 0;  // NaN too
    if (target) Key(id.slot, *target);
    // Every new tween starts out as an outermost one. If it is placed in a sequence later, Update
    // skips it by its parent and ReleaseRetired drops it from this list.
    _running.push_back(id.slot);
    return id;
}

TweenId TweenManager::AddSequence() {
    const TweenId id = Add(nullptr, nullptr, 0);
    At(id.slot).isSequence = true;
    return id;
}

// Retire raises the slot's generation, so an id {3, 5} stops matching as soon as slot 3 moves to
// generation 6, even before the slot is reused.
Node* TweenManager::Find(TweenId tween) {
    if (tween.generation == 0 || tween.slot >= _nodes.size()) return nullptr;
    Node& node = At(tween.slot);
    return node.IsAlive() && node.generation == tween.generation ? &node : nullptr;
}

const Node* TweenManager::Find(TweenId tween) const { return const_cast<TweenManager*>(this)->Find(tween); }

// Follows the parent links up through nested sequences; a negative parent marks the outermost
// node.
std::uint32_t TweenManager::RootOf(std::uint32_t slot) const {
    while (_nodes[slot].parent >= 0) slot = static_cast<std::uint32_t>(_nodes[slot].parent);
    return slot;
}

// ---- sequences

Node* TweenManager::FindSequenceToFill(TweenId sequence) {
    Node* node = Find(sequence);
    if (!node || !node->isSequence) {
        Log::Warning("Tween: entries can only be placed in a live sequence");
        return nullptr;
    }
    // DriveEntriesTo keeps a count and references into the entries while callbacks run, so the
    // list has to stay fixed once playing has begun.
    if (node->captured) {
        Log::Warning("Tween: a sequence takes no entries once it has started");
        return nullptr;
    }
    return node;
}

bool TweenManager::CanPlace(TweenId sequence, TweenId tween) {
    const Node* node = Find(tween);
    if (!node) {
        Log::Warning("Tween: an ended tween cannot be placed in a sequence");
        return false;
    }
    if (node->parent >= 0 || node->captured) {
        Log::Warning("Tween: a tween already playing or in a sequence cannot be placed in another");
        return false;
    }
    // The tween has no parent at this point, so it can only contain the sequence if it is the
    // sequence's root. Letting it through would close the parent links into a ring, and RootOf
    // would never return.
    if (RootOf(sequence.slot) == tween.slot) {
        Log::Warning("Tween: a sequence cannot be placed inside itself");
        return false;
    }
    return true;
}

void TweenManager::Insert(TweenId sequence, double time, TweenId tween) {
    Node* parent = FindSequenceToFill(sequence);
    if (!parent || !CanPlace(sequence, tween)) return;
    Node& child = At(tween.slot);
    if (child.loops < 0) {
        Log::Warning("Tween: an endless tween plays one loop in a sequence");
        child.loops = 1;
    }
    child.parent = sequence.slot;
    child.elapsed = 0;
    const double start = std::max(0.0, time);
    auto& entries = parent->entries;
    // upper_bound puts the new entry behind those with the same start, so equal starts play in the
    // order they were placed: with starts 0, 1, 1, another 1 goes to index 3.
    const auto after = std::upper_bound(entries.begin(), entries.end(), start,
                                        [](double at, const detail::SequenceEntry& e) { return at < e.start; });
    entries.insert(after, {tween.slot, start});
    // The length only grows when the entry reaches past the end: in a 2 s sequence, a 0.5 s tween
    // at 1 leaves it at 2, and one at 1.8 makes it 2.3.
    parent->duration = std::max(parent->duration, start + child.Span());
    parent->joinPoint = start;
}

void TweenManager::Append(TweenId sequence, TweenId tween) {
    if (const Node* node = Find(sequence)) Insert(sequence, node->duration, tween);
}

void TweenManager::Join(TweenId sequence, TweenId tween) {
    if (const Node* node = Find(sequence)) Insert(sequence, node->joinPoint, tween);
}

void TweenManager::AppendInterval(TweenId sequence, double seconds) {
    Node* node = FindSequenceToFill(sequence);
    if (!node) return;
    // The join point is the start of the interval, not its end. With 2 s placed and an interval of
    // 0.5, Join places at 2 and Append at 2.5.
    node->joinPoint = node->duration;
    node->duration += std::max(seconds, 0.0);
}

void TweenManager::InsertCallback(TweenId sequence, double time, std::function<void()> callback) {
    // Checked before the timer is made; otherwise a refused callback would leave a free timer that
    // fires by itself at the next update.
    if (!FindSequenceToFill(sequence)) return;
    const TweenId timer = Add(nullptr, nullptr, 0);
    // A timer of no length is finished as soon as it is driven, so its OnComplete fires when the
    // sequence reaches its time.
    At(timer.slot).onComplete = std::move(callback);
    Insert(sequence, time, timer);
}

void TweenManager::AppendCallback(TweenId sequence, std::function<void()> callback) {
    if (const Node* node = Find(sequence)) InsertCallback(sequence, node->duration, std::move(callback));
}

// ---- targets and control

void TweenManager::Key(std::uint32_t slot, GameObject& target) {
    Node& node = At(slot);
    node.target = Ref<GameObject>(target);
    node.hasTarget = true;
    // The id is kept beside the reference because Unkey must still find the list after the object
    // is destroyed.
    node.targetId = target.Id();
    _byTarget[node.targetId].push_back(slot);
}

void TweenManager::Unkey(std::uint32_t slot) {
    Node& node = At(slot);
    if (!node.hasTarget) return;
    const auto found = _byTarget.find(node.targetId);
    if (found != _byTarget.end()) {
        std::erase(found->second, slot);
        if (found->second.empty()) _byTarget.erase(found);
    }
    node.hasTarget = false;
    node.targetId = 0;
    node.target.Reset();
}

void TweenManager::SetTarget(TweenId tween, GameObject& target) {
    if (!Find(tween)) return;
    Unkey(tween.slot);
    Key(tween.slot, target);
}

void TweenManager::SetPaused(TweenId tween, bool paused) {
    // Update looks at the pause flag of outermost tweens only, so the flag has to be set there.
    if (Find(tween)) At(RootOf(tween.slot)).paused = paused;
}

bool TweenManager::IsPlaying(TweenId tween) const { return Find(tween) && !_nodes[RootOf(tween.slot)].paused; }

void TweenManager::Kill(TweenId tween, bool complete) {
    if (!Find(tween)) return;
    const std::uint32_t root = RootOf(tween.slot);
    if (complete) {
        Node& node = At(root);
        // An endless tween has no end to jump to, so it is given one loop before its span is
        // taken.
        if (node.loops < 0) node.loops = 1;
        DriveOutermost(root, node.Span());
    }
    Retire(root);
}

void TweenManager::KillTweensOf(const GameObject& target, bool complete) {
    const auto found = _byTarget.find(target.Id());
    if (found == _byTarget.end()) return;
    // A copy: completing calls back into game code, which may tween the target anew.
    const std::vector<std::uint32_t> slots = found->second;
    for (const std::uint32_t slot : slots) {
        const Node& node = At(slot);
        // Completing one tween can end others in this copy, for example two entries of the same
        // sequence, so each is checked again.
        if (node.IsAlive()) Kill({slot, node.generation}, complete);
    }
}

bool TweenManager::IsTweening(const GameObject& target) const {
    const auto found = _byTarget.find(target.Id());
    // Ended tweens stay in these lists until Release, so finding a list does not yet mean that
    // something is playing.
    if (found == _byTarget.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [this](std::uint32_t slot) { return _nodes[slot].IsAlive(); });
}

void TweenManager::KillAll(bool complete) {
    // A copy: completing calls back into game code, which may start new tweens; those live on.
    const std::vector<std::uint32_t> running = _running;
    for (const std::uint32_t slot : running) {
        const Node& node = At(slot);
        if (node.IsAlive() && node.parent < 0) Kill({slot, node.generation}, complete);
    }
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(_running.begin(), _running.end(), [this](std::uint32_t slot) {
        return _nodes[slot].IsAlive() && _nodes[slot].parent < 0;
    }));
}

// ---- playing

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Tweens made by callbacks during this update start with the next one.
    const std::size_t count = _running.size();
    // Walks by index because callbacks may add tweens, and growing the vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = _running[i];
        Node& node = At(slot);
        if (!node.IsAlive() || node.parent >= 0 || node.paused) continue;
        if (TargetLost(node)) {
            Retire(slot);
            continue;
        }
        node.elapsed += node.unscaled ? unscaledDeltaTime : deltaTime;
        if (DriveOutermost(slot, node.elapsed)) Retire(slot);
    }
    ReleaseRetired();
}

TweenManager::Position TweenManager::Locate(const Node& node, double played) {
    // With no length there is nothing to divide by: the tween is at its end at once, whatever its
    // loop count.
    if (node.duration <= 0) return {0, true, 1, true};
    const double duration = node.duration;
    played = std::max(played, 0.0);
    // Kept in double until bounded: a tiny duration makes passes beyond int's range.
    const double passes = std::min(std::floor((played + EPSILON) / duration), static_cast<double>(INT_MAX - 1));
    int pass = static_cast<int>(passes);
    // The tolerance can count a pass just before its time is reached, which makes the remainder
    // slightly negative; the clamp brings it back to 0.
    double within = std::clamp(played - passes * duration, 0.0, duration);
    const bool finished = node.loops > 0 && pass >= node.loops;
    // Stays at the end of the last pass instead of the start of one beyond it. For 2 s, 3 Yoyo
    // loops and 6 s played, pass 3 becomes pass 2 with progress 1; with 2 loops and 4 s, pass 1
    // runs backwards and ends at progress 0.
    if (finished) {
        pass = node.loops - 1;
        within = duration;
    }
    const bool forward = node.loopType == LoopType::Restart || pass % 2 == 0;
    const double position = within / duration;
    return {pass, forward, forward ? position : 1 - position, finished};
}

bool TweenManager::DriveOutermost(std::uint32_t slot, double time) {
    bool finished = true;  // a tween that throws ends
    Guarded("Tween failed", [&] { finished = Drive(slot, time, true); });
    return finished;
}

bool TweenManager::Drive(std::uint32_t slot, double time, bool notify) {
    Node& node = At(slot);
    if (!node.IsAlive()) return true;  // killed by a callback
    // Not reported as finished and nothing is called; in a sequence the other entries play on.
    if (TargetLost(node)) return false;
    if (!node.captured) {
        if (time + EPSILON < node.delay) return false;
        // The start value is read once, when the delay is over. StartPass leaves this flag alone,
        // so later loops of a sequence reuse that value although OnStart fires again.
        node.captured = true;
        if (node.property) node.property->Begin();
    }
    if (notify && !node.startFired) {
        node.startFired = true;
        Notify(node, &Node::onStart, "Tween OnStart");
        if (!node.IsAlive()) return true;
    }
    const Position at = Locate(node, time - node.delay);
    if (node.property) {
        node.property->Apply(Ease(node.ease, static_cast<float>(at.progress)));
    } else if (node.isSequence) {
        DriveEntries(slot, at, notify);
        if (!node.IsAlive()) return true;
    }
    if (notify) {
        Notify(node, &Node::onUpdate, "Tween OnUpdate");
        if (at.finished && node.IsAlive() && !node.completeFired) {
            // Set before the call, so a callback that completes its own tween does not set off
            // OnComplete a second time.
            node.completeFired = true;
            Notify(node, &Node::onComplete, "Tween OnComplete");
        }
    }
    return at.finished;
}

void TweenManager::DriveEntries(std::uint32_t slot, const Position& at, bool notify) {
    Node& sequence = At(slot);
    if (at.pass != sequence.pass) {
        // Land the loop in progress on its end first, so its last moves and
        // callbacks are not skipped when a frame crosses into the next loop.
        if (sequence.pass >= 0) {
            // In a forward 2 s loop, a step from 1.9 to 2.1 first plays the entries to 2, then
            // begins the next loop and plays it to 0.1.
            DriveEntriesTo(slot, sequence.passForward ? sequence.duration : 0, sequence.passForward, notify);
            if (!sequence.IsAlive()) return;
        }
        StartPass(sequence, at.pass, at.forward);
    }
    // Linear time stays in double: entries are placed to the microsecond.
    const double eased = sequence.ease == EaseType::Linear
        ? at.progress
        : std::clamp(static_cast<double>(Ease(sequence.ease, static_cast<float>(at.progress))), 0.0, 1.0);
    DriveEntriesTo(slot, eased * sequence.duration, at.forward, notify);
}

void TweenManager::StartPass(Node& sequence, int pass, bool forward) {
    sequence.pass = pass;
    sequence.passForward = forward;
    for (detail::SequenceEntry& entry : sequence.entries) {
        entry.passDone = false;
        Node& child = At(entry.slot);
        child.startFired = false;
        child.completeFired = false;
        // No pass in progress: a nested sequence then begins its own loops anew and resets its
        // entries in turn.
        child.pass = -1;
    }
}

void TweenManager::DriveEntriesTo(std::uint32_t slot, double time, bool forward, bool notify) {
    // Forwards, entries play in order of their start; backwards (a yoyo's
    // return) in reverse, so that the earliest of several entries on one
    // property has the last word in both directions. Callbacks only forwards.
    Node& sequence = At(slot);
    const std::size_t count = sequence.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::SequenceEntry& entry = sequence.entries[forward ? i : count - 1 - i];
        if (entry.passDone) continue;
        const double span = At(entry.slot).Span();
        const double end = entry.start + span;
        // Skips entries not reached yet. An entry from 1 to 3 is driven forwards once time reaches
        // 1 and is done at 3; backwards it is driven once time falls to 3 and is done at 1.
        if (forward ? time + EPSILON < entry.start : time - EPSILON > end) continue;
        // Marked before Drive, so a callback that completes the whole sequence does not play this
        // finished entry again.
        entry.passDone = forward ? time + EPSILON >= end : time - EPSILON <= entry.start;
        // The clamp lands a tween exactly on its end when a frame goes past it: for that entry,
        // time 3.4 becomes 2.
        Drive(entry.slot, std::clamp(time - entry.start, 0.0, span), notify && forward);
        if (!sequence.IsAlive()) return;
    }
}

// ---- ending

void TweenManager::Retire(std::uint32_t slot) {
    Node& node = At(slot);
    if (!node.IsAlive()) return;
    node.state = Node::State::Retired;
    // Handles go dead at once, while the slot stays out of the free list until Release.
    ++node.generation;
    for (const detail::SequenceEntry& entry : node.entries) Retire(entry.slot);
}

void TweenManager::Release(std::uint32_t slot) {
    Node& node = At(slot);
    // Entries and the target key must be handled before the node is reset, which wipes both the
    // list and the target id.
    for (const detail::SequenceEntry& entry : node.entries) Release(entry.slot);
    Unkey(slot);
    // Carried across the reset; starting the count over would let old ids match new tweens in this
    // slot.
    const std::uint32_t generation = node.generation;
    node = Node{};
    node.generation = generation == 0 ? 1 : generation;  // 0 means "no tween" in an id
    _free.push_back(slot);
}

void TweenManager::ReleaseRetired() {
    std::erase_if(_running, [this](std::uint32_t slot) {
        Node& node = At(slot);
        // Entries are released through their sequence, so dropping them here keeps a slot from
        // entering the free list twice.
        if (node.state == Node::State::Free || node.parent >= 0) return true;  // gone, or played by a sequence
        if (node.IsAlive()) return false;
        Release(slot);
        return true;
    });
}

}  // namespace engine
