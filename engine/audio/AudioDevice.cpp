#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// alsa-lib writes its own lines to stderr when there is no sound card (ten
// for one missing device) before SDL reports the failure, which is logged
// once instead. SDL loads the library at run time, so it is reached the same
// way: the handler is set in the one copy of it SDL then uses.
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // The handle stays open, so the library remains loaded with the handler set in it.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!alsa) return;  // no ALSA: nothing to silence
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
}

bool OpenWith(const char* driver) {
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: cannot start SDL audio: ") + SDL_GetError());
        return false;
    }
    // Every clip is mono and none is panned: a mono output holds each loaded
    // clip in half the memory of a stereo one and sounds the same.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 1, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the output: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// WAV stores the low byte first: 0x1234 becomes 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A mono 16-bit WAV in memory: SDL_mixer converts it to the output's format.
std::vector<std::uint8_t> ToWav(const AudioClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    for (const char c : std::string_view("RIFF")) wav.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own 8 bytes, the tag and this field: 44 - 8 = 36, plus the
    // samples.
    Put32(wav, 36 + dataBytes);
    for (const char c : std::string_view("WAVEfmt ")) wav.push_back(static_cast<std::uint8_t>(c));
    // Length of the format block, the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    Put32(wav, 16);
    Put16(wav, 1);  // PCM
    Put16(wav, 1);  // mono
    Put32(wav, static_cast<std::uint32_t>(clip.sampleRate));
    // Bytes per second at two bytes a sample, 88200 for 44100 Hz; then bytes per frame and bits
    // per sample.
    Put32(wav, static_cast<std::uint32_t>(clip.sampleRate) * 2);
    Put16(wav, 2);
    Put16(wav, 16);
    for (const char c : std::string_view("data")) wav.push_back(static_cast<std::uint8_t>(c));
    Put32(wav, dataBytes);
    for (const float s : clip.samples) {
        // Clamping first keeps loud samples from wrapping round to the other sign. 1 gives 32767,
        // -1 gives -32767 and 0.5 rounds to 16384.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put16(wav, static_cast<std::uint16_t>(value));
    }
    return wav;
}

// Maps 0..1 to SDL_mixer's whole steps from 0 to 128: 0.5 gives 64.
int MixVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(bool headless) {
    // Comes before SDL first tries the sound card, or the messages would already be out.
    if (!headless) SilenceAlsa();
    if (headless || !OpenWith(nullptr)) {
        if (!headless) Log::Warning("Audio: no output device; playing to the dummy driver");
        if (!OpenWith("dummy")) {
            Log::Error("Audio: not even the dummy driver opens; running without sound");
            return nullptr;
        }
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_ReserveChannels(1);  // the music's channel is never taken for an effect
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<AudioDevice>(new AudioDevice(driver ? driver : "unknown"));
}

AudioDevice::AudioDevice(std::string driver) : _driver(std::move(driver)) {}

AudioDevice::~AudioDevice() {
    Mix_HaltChannel(-1);
    _chunks.clear();  // while the output they were made for is still open
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::Load(const AudioClip& clip) {
    const std::vector<std::uint8_t> wav = ToWav(clip);
    // The mixer decodes into memory of its own, so wav may go when this returns; the 1 has it
    // close the stream, also on failure.
    ChunkHandle chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
    if (!chunk) {
        Log::Error("Audio: cannot load " + clip.name + ": " + Mix_GetError());
        return false;
    }
    _chunks[clip.name] = std::move(chunk);
    return true;
}

// The pointer is borrowed: _chunks keeps ownership, and null means the clip isn't loaded.
Mix_Chunk* AudioDevice::Chunk(std::string_view clip) const {
    const auto found = _chunks.find(clip);
    return found != _chunks.end() ? found->second.get() : nullptr;
}

void AudioDevice::PlayMusic(std::string_view clip) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    // -1 repeats without end; starting on the busy channel replaces the music playing there.
    Mix_PlayChannel(MUSIC_CHANNEL, chunk, -1);
}

void AudioDevice::StopMusic() { Mix_HaltChannel(MUSIC_CHANNEL); }

void AudioDevice::SetMusicGain(float gain) { Mix_Volume(MUSIC_CHANNEL, MixVolume(gain)); }

bool AudioDevice::PlayEffect(std::string_view clip, float gain) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return false;
    // -1 asks for a free channel that isn't reserved; when all are busy the call fails and the
    // effect is skipped.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= CHANNELS) return false;
    _channelGains[static_cast<std::size_t>(channel)] = gain;
    ApplyEffectVolume(channel);
    return true;
}

void AudioDevice::SetEffectsLevel(float gain) {
    // Audio sets this every frame, so an unchanged level returns before touching the channels.
    if (gain == _effectsLevel) return;
    _effectsLevel = gain;
    for (int channel = MUSIC_CHANNEL + 1; channel < CHANNELS; ++channel) ApplyEffectVolume(channel);
}

void AudioDevice::ApplyEffectVolume(int channel) {
    // Only the product is clamped, so a gain above 1 still counts at a low level: 2 at level 0.25
    // gives 0.5, volume 64.
    Mix_Volume(channel, MixVolume(_channelGains[static_cast<std::size_t>(channel)] * _effectsLevel));
}

}  // namespace engine
