#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// An empty library until Open(): runs without sound pay nothing for synthesis.
const ClipLibrary& NoClips() {
    static const ClipLibrary none;
    return none;
}

}  // namespace

Audio::Audio() : _clips(&NoClips()) {
    _mixer.AddParameter(std::string(MUSIC));
    _mixer.AddParameter(std::string(SOUNDS));
}

Audio::~Audio() = default;

Audio& Audio::Current() { return Engine::Current().GetAudio(); }

bool Audio::Open(bool headless, const ClipLibrary& clips) {
    _clips = &clips;
    if (_device) return true;
    _device = AudioDevice::Open(headless);
    if (!_device) return false;
    for (const AudioClip& clip : _clips->All()) _device->Load(clip);
    Log::Info("Audio: " + std::to_string(_clips->All().size()) + " clips on the " + _device->DriverName() + " driver");
    return true;
}

std::string Audio::DriverName() const { return _device ? _device->DriverName() : ""; }

bool Audio::PlaySound(std::string_view clip, float volumeScale) {
    const AudioClip* found = _clips->Find(clip);
    if (!found) {
        Log::Error("Audio: no clip " + std::string(clip));
        return false;
    }
    _effects.PlayOneShot(*found, volumeScale);
    return true;
}

bool Audio::PlayMusic(std::string_view clip, float fadeInSeconds) {
    if (!_clips->Find(clip)) {
        Log::Error("Audio: no clip " + std::string(clip));
        return false;
    }
    _music.Play(std::string(clip), fadeInSeconds);
    return true;
}

void Audio::Update(float unscaledSeconds) {
    _mixer.Update(unscaledSeconds);
    _music.Update(unscaledSeconds);
    _effects.Update(unscaledSeconds);
    const std::vector<EffectsPlayer::Shot> started = _effects.TakeStarted();
    if (_device) SyncDevice(started);
}

void Audio::SyncDevice(const std::vector<EffectsPlayer::Shot>& started) {
    if (_music.IsPlaying() && _music.Starts() != _deviceMusicStarts) {
        _device->PlayMusic(_music.Clip());
        _deviceMusicStarts = _music.Starts();
    } else if (!_music.IsPlaying() && _deviceMusicPlaying) {
        _device->StopMusic();
    }
    _deviceMusicPlaying = _music.IsPlaying();
    _device->SetMusicGain(_music.volume * _music.FadeLevel() * _mixer.Gain(MUSIC));

    _device->SetEffectsLevel(_mixer.Gain(SOUNDS));
    for (const EffectsPlayer::Shot& shot : started) _device->PlayEffect(shot.clip, shot.gain);
}

}  // namespace engine
