/*
 * Keeps two lists of one-shots: one that Update counts down to tell what still sounds, and one
 * that TakeStarted hands over once.
 */
#include "engine/audio/EffectsPlayer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

void EffectsPlayer::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // The gain is fixed here, so later volume changes do not touch this shot; 0.5 times a scale of
    // 3 clamps to 1.
    const Shot shot{clip.name, std::clamp(volume * volumeScale, 0.0f, 1.0f), clip.Seconds()};
    _playing.push_back(shot);
    _started.push_back(shot);
}

void EffectsPlayer::StopAll() {
    _playing.clear();
    _started.clear();
}

void EffectsPlayer::Update(float unscaledSeconds) {
    for (Shot& shot : _playing) shot.secondsLeft -= unscaledSeconds;
    std::erase_if(_playing, [](const Shot& shot) { return shot.secondsLeft <= 0; });
}

std::vector<EffectsPlayer::Shot> EffectsPlayer::TakeStarted() {
    std::vector<Shot> started = std::move(_started);
    _started.clear();
    return started;
}

}  // namespace engine
