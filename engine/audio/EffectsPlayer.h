#pragma once

#include <string>
#include <vector>

namespace engine {

struct AudioClip;

// The one effects player: one-shot clips, any number at once (the device
// mixes them on its channels). Each shot plays at the player's volume at the
// moment it starts, times its own scale, under the mixer's "Sounds".
class EffectsPlayer {
public:
    struct Shot {
        std::string clip;
        float gain = 1;
        float secondsLeft = 0;
    };

    float volume = 1;

    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    // Whether any shot is still sounding.
    bool IsPlaying() const { return !_playing.empty(); }
    void StopAll();

    void Update(float unscaledSeconds);
    // Shots started since the last call, for the device to start.
    std::vector<Shot> TakeStarted();

private:
    std::vector<Shot> _playing;
    std::vector<Shot> _started;
};

}  // namespace engine
