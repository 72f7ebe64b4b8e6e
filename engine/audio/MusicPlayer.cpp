/*
 * Tracks one clip and a fade level that Update moves by a signed rate per second. Play can set a
 * rising rate and Stop a falling one; a fading stop completes when Update brings the level to
 * zero.
 */
#include "engine/audio/MusicPlayer.h"

#include <algorithm>

namespace engine {

void MusicPlayer::Play(std::string clip, float fadeInSeconds) {
    _clip = std::move(clip);
    _playing = true;
    _stopping = false;
    ++_starts;
    if (fadeInSeconds > 0) {
        _fade = 0;
        _fadeRate = 1 / fadeInSeconds;
    } else {
        _fade = 1;
        _fadeRate = 0;
    }
}

void MusicPlayer::Stop(float fadeOutSeconds) {
    if (!_playing) return;
    if (fadeOutSeconds > 0 && _fade > 0) {
        _stopping = true;
        // The rate spans the full range, so a 2 s fade-out begun at level 0.5 ends after 1 s.
        _fadeRate = -1 / fadeOutSeconds;
        return;
    }
    _playing = false;
    _stopping = false;
    _fade = 0;
    _fadeRate = 0;
}

void MusicPlayer::Update(float unscaledSeconds) {
    if (!_playing || _fadeRate == 0) return;
    _fade = std::clamp(_fade + _fadeRate * unscaledSeconds, 0.0f, 1.0f);
    if (_fade >= 1 && _fadeRate > 0) _fadeRate = 0;
    if (_fade <= 0 && _stopping) Stop();
}

}  // namespace engine
