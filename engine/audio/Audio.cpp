/*
 * Drives the game's sound from one Update() a frame: it takes over the clip library once the
 * worker has made it, loads clips into the device within a time budget, advances mixer and
 * players, then passes their state on. The players hold what should be heard and the device
 * follows them, so requests are accepted with no device open. A valid _making means the clips are
 * still being made.
 */
#include "engine/audio/Audio.h"

#include <chrono>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Loading a clip into the device converts all its samples: a frame takes only
// a few of them.
constexpr std::chrono::microseconds LOAD_BUDGET_PER_FRAME{3000};
}  // namespace

// An empty library until Open(): runs without sound pay nothing for synthesis.
Audio::Audio() : _clips(std::make_shared<const ClipLibrary>()) {
    _mixer.AddParameter(std::string(MUSIC));
    _mixer.AddParameter(std::string(SOUNDS));
}

// Defined here because destroying the unique_ptr needs the full AudioDevice type, which the header
// only declares.
Audio::~Audio() = default;

Audio& Audio::Current() { return Engine::Current().GetAudio(); }

bool Audio::Open(bool headless, ClipSource clips) {
    // Synthesis takes a good part of a second: it runs beside the frames.
    if (!_clipsAsked) _making = std::async(std::launch::async, std::move(clips));
    // Set whether or not a device opens, so a later Open() retries the device without making the
    // clips again.
    _clipsAsked = true;
    if (!_device) _device = AudioDevice::Open(headless);
    return _device != nullptr;
}

void Audio::WaitForClips() {
    if (_making.valid()) _making.wait();
    TakeMadeClips();
    LoadIntoDevice(std::nullopt);
}

void Audio::TakeMadeClips() {
    // A zero wait only polls, so a frame is never held up by the worker.
    if (!_making.valid() || _making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    std::shared_ptr<const ClipLibrary> made;
    // get() rethrows what the worker threw and leaves _making invalid either way, so ClipsReady()
    // turns true after a failure too.
    Guarded("Audio: making the clips", [&] { made = _making.get(); });
    if (!made) return;  // without clips the players go on silently
    _clips = std::move(made);
    _clipsLoaded = 0;
    // PlayMusic() accepts any name while the clips are being made, so the check is made up for
    // here.
    if (_music.IsPlaying() && !_clips->Find(_music.Clip())) Log::Error("Audio: no clip " + _music.Clip());
}

void Audio::LoadIntoDevice(std::optional<std::chrono::microseconds> budget) {
    const std::vector<AudioClip>& all = _clips->All();
    if (!_device || _clipsLoaded >= all.size()) return;
    // The current music goes first and outside the budget; the loop below later skips it through
    // Has().
    if (_music.IsPlaying() && !_device->Has(_music.Clip())) {
        if (const AudioClip* music = _clips->Find(_music.Clip())) _device->Load(*music);
    }
    const auto until = std::chrono::steady_clock::now() + budget.value_or(std::chrono::microseconds::zero());
    // The clock is read before each clip, so a frame can overrun by one conversion. The count
    // moves on even when a load fails, so the loop tries each clip once.
    while (_clipsLoaded < all.size() && (!budget || std::chrono::steady_clock::now() < until)) {
        const AudioClip& clip = all[_clipsLoaded++];
        if (!_device->Has(clip.name)) _device->Load(clip);
    }
    if (_clipsLoaded == all.size()) {
        Log::Info("Audio: " + std::to_string(all.size()) + " clips on the " + _device->DriverName() + " driver");
    }
}

std::string Audio::DriverName() const { return _device ? _device->DriverName() : ""; }

bool Audio::PlaySound(std::string_view clip, float volumeScale) {
    const AudioClip* found = _clips->Find(clip);
    if (!found) {
        // Until the clips are made a miss is expected and not logged; the effect is dropped, not
        // queued.
        if (ClipsReady()) Log::Error("Audio: no clip " + std::string(clip));
        return false;
    }
    _effects.PlayOneShot(*found, volumeScale);
    return true;
}

bool Audio::PlayMusic(std::string_view clip, float fadeInSeconds) {
    if (ClipsReady() && !_clips->Find(clip)) {
        Log::Error("Audio: no clip " + std::string(clip));
        return false;
    }
    _music.Play(std::string(clip), fadeInSeconds);
    return true;
}

void Audio::Update(float unscaledSeconds) {
    TakeMadeClips();
    LoadIntoDevice(LOAD_BUDGET_PER_FRAME);
    _mixer.Update(unscaledSeconds);
    _music.Update(unscaledSeconds);
    _effects.Update(unscaledSeconds);
    const std::vector<EffectsPlayer::Shot> started = _effects.TakeStarted();
    if (_device && ClipsReady()) SyncDevice(started);
}

void Audio::SyncDevice(const std::vector<EffectsPlayer::Shot>& started) {
    // Music whose clip is not in the device yet starts once it is.
    if (_music.IsPlaying() && _music.Starts() != _deviceMusicStarts && _device->Has(_music.Clip())) {
        _device->PlayMusic(_music.Clip());
        _deviceMusicStarts = _music.Starts();
    } else if (!_music.IsPlaying() && _deviceMusicPlaying) {
        _device->StopMusic();
    }
    _deviceMusicPlaying = _music.IsPlaying();
    _device->SetMusicGain(volume * _music.volume * _music.FadeLevel() * _mixer.Gain(MUSIC));

    // Set before the new shots, so that they start at this frame's level.
    _device->SetEffectsLevel(volume * _mixer.Gain(SOUNDS));
    for (const EffectsPlayer::Shot& shot : started) _device->PlayEffect(shot.clip, shot.gain);
}

}  // namespace engine
