#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace engine {

struct AudioClip;

// SDL_mixer's output: clips loaded as chunks, channel 0 kept for the music
// (looped), the others for effects. Only Audio talks to it.
class AudioDevice {
public:
    static constexpr int CHANNELS = 16;
    static constexpr int MUSIC_CHANNEL = 0;

    // Opens the output: SDL's dummy driver when headless or when no real
    // device opens. nullptr (logged) when not even that works.
    static std::unique_ptr<AudioDevice> Open(bool headless);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const std::string& DriverName() const { return _driver; }

    bool Load(const AudioClip& clip);
    bool Has(std::string_view clip) const { return Chunk(clip) != nullptr; }
    void PlayMusic(std::string_view clip);
    void StopMusic();
    void SetMusicGain(float gain);
    // Starts an effect on a free channel; false when all are busy.
    bool PlayEffect(std::string_view clip, float gain);
    // Scales every effect channel by the effects level.
    void SetEffectsLevel(float gain);

private:
    explicit AudioDevice(std::string driver);
    Mix_Chunk* Chunk(std::string_view clip) const;
    void ApplyEffectVolume(int channel);

    std::string _driver;
    std::map<std::string, ChunkHandle, std::less<>> _chunks;
    std::vector<float> _channelGains = std::vector<float>(CHANNELS, 1.0f);
    float _effectsLevel = 1;
};

}  // namespace engine
