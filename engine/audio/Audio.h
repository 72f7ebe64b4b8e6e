#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/EffectsPlayer.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicPlayer.h"

namespace engine {

class AudioDevice;

// The engine's sound: one music player and one effects player under a mixer
// with the levels "Music" and "Sounds" (decibels). The players and the mixer
// work without a device (tests, runs without sound); Open() loads the game's
// clips into the device. Update() runs once a frame at its start, on
// unscaled time: fades and levels go on while the game is paused.
class Audio {
public:
    static constexpr std::string_view MUSIC = "Music";
    static constexpr std::string_view SOUNDS = "Sounds";

    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The audio of the engine alive now.
    static Audio& Current();

    // Opens the output (SDL's dummy driver when headless or without a device)
    // and loads every clip of `clips`, which must outlive the audio; false
    // (logged) when it cannot, and the players go on silently.
    bool Open(bool headless, const ClipLibrary& clips);
    bool IsOpen() const { return _device != nullptr; }
    std::string DriverName() const;

    Mixer& GetMixer() { return _mixer; }
    MusicPlayer& Music() { return _music; }
    EffectsPlayer& Effects() { return _effects; }
    const ClipLibrary& Clips() const { return *_clips; }

    // Plays a clip of the library once on the effects player; false (logged)
    // when there is no such clip.
    bool PlaySound(std::string_view clip, float volumeScale = 1);
    // Loops a clip of the library on the music player; false (logged) when
    // there is no such clip.
    bool PlayMusic(std::string_view clip, float fadeInSeconds = 0);

    void Update(float unscaledSeconds);

private:
    void SyncDevice(const std::vector<EffectsPlayer::Shot>& started);

    const ClipLibrary* _clips;
    Mixer _mixer;
    MusicPlayer _music;
    EffectsPlayer _effects;
    std::unique_ptr<AudioDevice> _device;
    unsigned _deviceMusicStarts = 0;  // the music start the device plays
    bool _deviceMusicPlaying = false;
};

}  // namespace engine
