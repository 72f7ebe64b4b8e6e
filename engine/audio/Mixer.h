#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Level parameters in decibels (0 full, -80 silent) and timed fades of them.
// A level is heard as the linear gain 10^(dB / 20); -80 dB and below are
// silence (gain 0). Fades move the level linearly in decibels and advance on
// unscaled time. Setting a level stops that parameter's fade, so a fade in
// progress never undoes a level set after it started (music switched off
// during a dip stays off).
class Mixer {
public:
    static constexpr float SILENT_DB = -80;
    static constexpr float FULL_DB = 0;

    static float ToGain(float decibels);

    void AddParameter(std::string name, float decibels = FULL_DB);
    bool HasParameter(std::string_view name) const { return _parameters.contains(name); }

    // False (logged) for a parameter that does not exist. Levels are kept
    // within SILENT_DB..FULL_DB.
    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float& decibels) const;
    // The parameter's linear gain, 0 for an unknown one.
    float Gain(std::string_view name) const;

    // Moves the parameter from its level now to targetDb over the seconds,
    // replacing any fade of it already running; 0 seconds sets it at once.
    bool FadeParameter(std::string_view name, float targetDb, float seconds);
    bool IsFading(std::string_view name) const;

    void Update(float unscaledSeconds);

private:
    struct Parameter {
        float decibels = FULL_DB;
        bool fading = false;
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
    };

    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;

    std::map<std::string, Parameter, std::less<>> _parameters;
};

}  // namespace engine
