#pragma once

#include <string>

namespace engine {

// The one music player: a looping track with fades in and out. It keeps the
// state (what plays, how far its fade is); the device follows it each frame.
class MusicPlayer {
public:
    float volume = 1;  // the player's own level, 0..1, under the mixer's "Music"

    // Starts the clip from its beginning, fading in over the seconds.
    void Play(std::string clip, float fadeInSeconds = 0);
    // Fades out over the seconds, then stops.
    void Stop(float fadeOutSeconds = 0);

    bool IsPlaying() const { return _playing; }
    const std::string& Clip() const { return _clip; }
    // Where the fade stands, 0..1.
    float FadeLevel() const { return _fade; }
    // Counts the starts, so the device can tell a restart of the same clip.
    unsigned Starts() const { return _starts; }

    void Update(float unscaledSeconds);

private:
    std::string _clip;
    bool _playing = false;
    bool _stopping = false;
    float _fade = 0;
    float _fadeRate = 0;  // level per second, signed
    unsigned _starts = 0;
};

}  // namespace engine
