/*
 * Plays one clip at a time on the owner, with requests by name passing through a queue. SetTrigger
 * and SetBool add to the queue, and Update takes the newest entry and hands it to Play, which
 * records the rest pose. On later frames Update samples the clip and Apply combines the sample
 * with that rest pose, not with the previous frame's result, so nothing accumulates.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"

namespace engine {

void Animator::Map(std::string trigger, Clip clip) { _triggers.insert_or_assign(std::move(trigger), std::move(clip)); }

// Mapping a name again replaces its clips and sets its value back to false.
void Animator::MapBool(std::string name, Clip whileTrue, Clip whenFalse) {
    _bools.insert_or_assign(std::move(name), BoolClips{std::move(whileTrue), std::move(whenFalse)});
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = _triggers.find(trigger);
    if (found == _triggers.end()) {
        Log::Warning("Animator on " + Owner().Name() + " has no trigger " + std::string(trigger));
        return;
    }
    _pending.push_back({std::string(trigger), found->second});
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase_if(_pending, [&](const Pending& pending) { return pending.trigger == trigger; });
}

void Animator::SetBool(std::string_view name, bool value) {
    const auto found = _bools.find(name);
    if (found == _bools.end()) {
        Log::Warning("Animator on " + Owner().Name() + " has no boolean " + std::string(name));
        return;
    }
    // Setting the same value every frame does not restart the clip. A boolean starts false, so a
    // first SetBool of false plays nothing.
    if (found->second.value == value) return;
    found->second.value = value;
    // Stored without a trigger name, so resetting a named trigger leaves it queued.
    _pending.push_back({"", value ? found->second.whileTrue : found->second.whenFalse});
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = _bools.find(name);
    return found != _bools.end() && found->second.value;
}

void Animator::Play(const Clip& clip) {
    // The old clip must give the pose back before the new rest is read; otherwise a scale caught
    // in mid-pulse would become the rest scale.
    if (_playing) Finish();
    if (clip.IsStop()) return;
    const Transform& transform = OwnerTransform();
    const Graphic* graphic = Owner().GetComponent<Graphic>();
    _rest = {transform.localScale, transform.localRotation, transform.localPosition,
             graphic ? graphic->color : Color::White()};
    _playing = clip;
    _elapsed = 0;
}

void Animator::Update() {
    if (!_pending.empty()) {
        // Copied, because clearing the queue destroys the entry.
        const Clip next = _pending.back().clip;  // the latest request wins
        _pending.clear();
        Play(next);
        return;  // the clip's first frame shows its start
    }
    if (!_playing) return;
    _elapsed += useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!_playing->Loops() && _elapsed >= _playing->Seconds()) {
        Finish();
        return;
    }
    Apply(_playing->Sample(_elapsed));
}

// Only the channels the clip drives are written, and z is left alone. A rest scale of 2 with a
// pose scale of 1.1 gives 2.2.
void Animator::Apply(const ClipPose& pose) {
    const unsigned channels = _playing->Channels();
    Transform& transform = OwnerTransform();
    if (channels & Clip::SCALE) transform.localScale = _rest.scale * pose.scale;
    if (channels & Clip::ROTATION) transform.localRotation = _rest.rotation + pose.rotation;
    if (channels & Clip::POSITION) {
        transform.localPosition.x = _rest.position.x + pose.offset.x;
        transform.localPosition.y = _rest.position.y + pose.offset.y;
    }
    if (channels & Clip::COLOUR) {
        if (Graphic* graphic = Owner().GetComponent<Graphic>()) {
            graphic->color = _rest.color * pose.tint;
            graphic->flash = pose.flashColor.WithAlpha(pose.flashColor.a * pose.flashAmount);
        }
    }
}

void Animator::Finish() {
    // A default pose changes nothing relative to rest, so applying it restores the driven channels
    // and puts out the flash. Apply reads the playing clip, so the reset comes after.
    Apply(ClipPose{});
    _playing.reset();
}

void Animator::OnDisable() {
    // Requests made before disabling must not start a clip once the animator is enabled again.
    _pending.clear();
    if (_playing) Finish();
}

}  // namespace engine
