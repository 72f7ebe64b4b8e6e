#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>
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
// work without a device (tests, runs without sound); Open() has the game's
// clips made on a worker thread; once made, they go into the device a few
// milliseconds' worth a frame, the music asked for first.
// Update() runs once a frame at its start, on unscaled time: fades and levels
// go on while the game is paused.
class Audio {
public:
    static constexpr std::string_view MUSIC = "Music";
    static constexpr std::string_view SOUNDS = "Sounds";

    // The gain of everything heard, 0 to 1, over the mixer's levels: 0 mutes
    // the game while something covers it.
    float volume = 1;

    // Makes the clips; called once, on a thread of its own.
    using ClipSource = std::function<std::shared_ptr<const ClipLibrary>()>;

    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The audio of the engine alive now.
    static Audio& Current();

    // Opens the output (SDL's dummy driver when headless or without a device)
    // and, the first time, starts making the clips; false (logged) when the
    // output cannot be opened, and the players go on silently. Until the
    // clips are made, music waits for its clip and effects are not played.
    bool Open(bool headless, ClipSource clips);
    bool IsOpen() const { return _device != nullptr; }
    bool ClipsReady() const { return !_making.valid(); }
    // Blocks until the clips are made and loaded (tools and tests).
    void WaitForClips();
    std::string DriverName() const;

    Mixer& GetMixer() { return _mixer; }
    MusicPlayer& Music() { return _music; }
    EffectsPlayer& Effects() { return _effects; }
    const ClipLibrary& Clips() const { return *_clips; }

    // Plays a clip of the library once on the effects player; false when
    // there is no such clip (logged once the clips are made).
    bool PlaySound(std::string_view clip, float volumeScale = 1);
    // Loops a clip of the library on the music player; false (logged) when
    // there is no such clip. Asked for before the clips are made, it plays
    // once they are.
    bool PlayMusic(std::string_view clip, float fadeInSeconds = 0);

    void Update(float unscaledSeconds);

private:
    void TakeMadeClips();
    // Loads into the device what fits in `budget`; all of it without one.
    void LoadIntoDevice(std::optional<std::chrono::microseconds> budget);
    void SyncDevice(const std::vector<EffectsPlayer::Shot>& started);

    std::shared_ptr<const ClipLibrary> _clips;
    std::future<std::shared_ptr<const ClipLibrary>> _making;
    bool _clipsAsked = false;  // the clips are made once, by the first Open
    std::size_t _clipsLoaded = 0;  // the first clips of _clips, tried on the device
    Mixer _mixer;
    MusicPlayer _music;
    EffectsPlayer _effects;
    std::unique_ptr<AudioDevice> _device;
    unsigned _deviceMusicStarts = 0;  // the music start the device plays
    bool _deviceMusicPlaying = false;
};

}  // namespace engine
