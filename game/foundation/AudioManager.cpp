/*
 * Finds clips by identifier in audioData and carries the player's switches over to the mixer
 * levels. PlaySound applies the sound switch again for each effect it finds, then decides on the
 * music dip from soundTurnOff and the music switch. An identifier without a clip is logged and
 * starts nothing.
 */
#include "game/foundation/AudioManager.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

void AudioManager::SetSoundOn() {
    SetSoundLevel(GetSoundVolume());
    soundTurnOff = false;
}

void AudioManager::SetSoundOff() {
    SetSoundLevel(GetSoundVolume());
    soundTurnOff = true;
}

void AudioManager::SetSoundLevel(float value) { Output().GetMixer().SetFloat(engine::Audio::SOUNDS, value); }

void AudioManager::SetMusicLevel(float value) { Output().GetMixer().SetFloat(engine::Audio::MUSIC, value); }

bool AudioManager::SoundIsPlaying() const { return Output().Effects().IsPlaying(); }

void AudioManager::PlaySound(Sound sound) {
    engine::Audio& audio = Output();
    // Set on every call, so the quieter ReelStop does not carry over to the next effect.
    audio.Effects().volume = sound == Sound::ReelStop ? REEL_STOP_VOLUME : 1.0f;
    const auto clip = std::find_if(audioData.soundClips.begin(), audioData.soundClips.end(),
                                   [sound](const SoundClip& entry) { return entry.sound == sound; });
    if (clip == audioData.soundClips.end()) {
        engine::Log::Error("Sound " + std::string(SoundName(sound)) + " not found =(");
        return;
    }
    audio.PlaySound(clip->audioClip);
    if (IsSoundEnable()) {
        SetSoundOn();
    } else {
        SetSoundOff();
    }
    // A dip ends at full level, so with music switched off it would make the music audible.
    if (soundTurnOff || !IsMusicEnable()) return;
    // Setting the level stops a dip still fading, so each effect restarts it.
    SetMusicLevel(DIP_DB);
    audio.GetMixer().FadeParameter(engine::Audio::MUSIC, FULL_DB, DIP_SECONDS);
}

void AudioManager::PlayMusic(Music music) {
    const auto clip = std::find_if(audioData.music.begin(), audioData.music.end(),
                                   [music](const MusicClip& entry) { return entry.sound == music; });
    if (clip == audioData.music.end()) {
        engine::Log::Error("Music " + std::string(MusicName(music)) + " not found =(");
        return;
    }
    // The clip starts even when music is switched off, just silenced, so switching it on needs
    // only a level change.
    SetMusicLevel(GetMusicVolume());
    Output().PlayMusic(clip->audioClip);
}
