#pragma once

#include <functional>

#include "engine/audio/Audio.h"
#include "engine/routines/Routine.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/AudioData.h"
#include "game/foundation/AudioSwitches.h"
#include "game/foundation/Singleton.h"

// Plays the music and the effects by identifier, applies the player's two
// switches to the mixer, and dips the music for a second whenever an effect
// starts so that effects stand out.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr float SILENT_DB = engine::Mixer::SILENT_DB;
    static constexpr float FULL_DB = engine::Mixer::FULL_DB;
    static constexpr float DIP_DB = -15;
    static constexpr float DIP_SECONDS = 1;
    static constexpr float REEL_STOP_VOLUME = 0.66f;

    AudioData audioData = AudioData::Default();
    // True while effects are switched off for the moment: no music dip then.
    bool soundTurnOff = false;

    void PlaySound(Sound sound);
    void PlayMusic(Music music);

    bool IsSoundEnable() const { return Switches().IsSoundEnable(); }
    bool IsMusicEnable() const { return Switches().IsMusicEnable(); }
    void SetSoundEnabling(bool state) { Switches().SetSoundEnabling(state); }
    void SetMusicEnabling(bool state) { Switches().SetMusicEnabling(state); }
    void SetSoundOn();
    void SetSoundOff();
    void SetMusicOn() { SetMusicLevel(GetMusicVolume()); }
    void SetMusicOff() { SetMusicLevel(GetMusicVolume()); }
    bool SoundIsPlaying() const;
    float GetSoundVolume() const { return IsSoundEnable() ? FULL_DB : SILENT_DB; }
    float GetMusicVolume() const { return IsMusicEnable() ? FULL_DB : SILENT_DB; }
    void SetSoundLevel(float value);
    void SetMusicLevel(float value);

protected:
    void Start() override { PlayMusic(Music::BackgroundMusic); }

private:
    static AudioSwitches Switches() { return AudioSwitches(engine::Preferences::Shared()); }
    static engine::Audio& Output() { return engine::Engine::Current().GetAudio(); }
};
