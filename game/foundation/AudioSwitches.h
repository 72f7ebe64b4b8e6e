#pragma once

#include "engine/storage/Preferences.h"

// The player's two audio switches as stored preferences: 2 means off, any
// other value (or none) means on; writing stores 1 for on and 2 for off.
class AudioSwitches {
public:
    static constexpr const char* SOUNDS_KEY = "SoundsEnablingState";
    static constexpr const char* MUSIC_KEY = "MusicEnablingState";
    static constexpr int ON = 1;
    static constexpr int OFF = 2;

    explicit AudioSwitches(engine::Preferences& preferences) : _preferences(preferences) {}

    bool IsSoundEnable() const { return _preferences.GetInt(SOUNDS_KEY) != OFF; }
    bool IsMusicEnable() const { return _preferences.GetInt(MUSIC_KEY) != OFF; }
    void SetSoundEnabling(bool state) { _preferences.SetInt(SOUNDS_KEY, state ? ON : OFF); }
    void SetMusicEnabling(bool state) { _preferences.SetInt(MUSIC_KEY, state ? ON : OFF); }

private:
    engine::Preferences& _preferences;
};
