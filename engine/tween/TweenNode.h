#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenProperty.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

// Where a tween sits in a sequence.
struct SequenceEntry {
    std::uint32_t slot;
    double start;  // seconds into one loop of the sequence
    bool passDone = false;  // reached its far end in the sequence's current loop
};

// One slot of the tween pool: a property tween, a timer (no property: delayed
// calls and sequence callbacks) or a sequence (entries, no property).
struct TweenNode {
    enum class State : std::uint8_t { Free, Alive, Retired };

    std::uint32_t generation = 1;
    State state = State::Free;
    bool isSequence = false;
    bool paused = false;
    bool unscaled = false;
    bool hasTarget = false;
    bool captured = false;  // the property has read its start value
    bool startFired = false;  // in the current loop of its sequence, or at all
    bool completeFired = false;
    bool passForward = true;  // sequence: direction of the loop in progress
    EaseType ease = EaseType::Linear;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: forever
    int pass = -1;  // sequence: the loop its entries are playing
    std::int64_t parent = -1;  // slot of the sequence that plays it
    double duration = 0;  // one loop; a sequence's grows as entries are added
    float delay = 0;
    double elapsed = 0;  // seconds played, delay included (outermost tweens)
    double joinPoint = 0;  // sequence: where the last entry was placed
    std::uint64_t targetId = 0;
    Ref<GameObject> target;
    std::unique_ptr<TweenProperty> property;
    std::vector<SequenceEntry> entries;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    bool IsAlive() const { return state == State::Alive; }
    // Length of the whole tween, delay and every loop (one loop when endless).
    double Span() const { return delay + duration * (loops > 0 ? loops : 1); }
};

}  // namespace engine::detail
