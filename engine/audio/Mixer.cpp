/*
 * Holds named levels in decibels and turns them into linear gains. SetFloat sets a level and
 * FadeParameter starts a fade, Update advances the running fades, and Gain and GetFloat read the
 * level as it stands at that moment. Levels are clamped on the way in, so both ends of a fade lie
 * in range.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {

float Clamp(float decibels) {
    // std::clamp would hand a NaN back unchanged, because comparisons with NaN are false, so it is
    // mapped to silence first.
    if (std::isnan(decibels)) return Mixer::SILENT_DB;
    return std::clamp(decibels, Mixer::SILENT_DB, Mixer::FULL_DB);
}

}  // namespace

float Mixer::ToGain(float decibels) {
    if (std::isnan(decibels) || decibels <= SILENT_DB) return 0;
    // -20 dB gives 10^-1 = 0.1.
    return std::pow(10.0f, std::min(decibels, FULL_DB) / 20.0f);
}

void Mixer::AddParameter(std::string name, float decibels) {
    // Adding an existing name replaces the whole entry, which also drops its running fade.
    _parameters.insert_or_assign(std::move(name), Parameter{Clamp(decibels)});
}

Mixer::Parameter* Mixer::Find(std::string_view name) {
    const auto found = _parameters.find(name);
    if (found != _parameters.end()) return &found->second;
    Log::Error("Mixer has no parameter " + std::string(name));
    return nullptr;
}

const Mixer::Parameter* Mixer::Find(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found != _parameters.end() ? &found->second : nullptr;
}

bool Mixer::SetFloat(std::string_view name, float decibels) {
    Parameter* parameter = Find(name);
    if (!parameter) return false;
    parameter->decibels = Clamp(decibels);
    parameter->fading = false;
    return true;
}

bool Mixer::GetFloat(std::string_view name, float& decibels) const {
    const Parameter* parameter = Find(name);
    if (!parameter) return false;
    decibels = parameter->decibels;
    return true;
}

float Mixer::Gain(std::string_view name) const {
    const Parameter* parameter = Find(name);
    return parameter ? ToGain(parameter->decibels) : 0;
}

bool Mixer::FadeParameter(std::string_view name, float targetDb, float seconds) {
    Parameter* parameter = Find(name);
    if (!parameter) return false;
    // Written as a negation so that NaN takes this branch as well as zero and negative times,
    // which keeps Update from dividing by them.
    if (!(seconds > 0)) {
        parameter->decibels = Clamp(targetDb);
        parameter->fading = false;
        return true;
    }
    parameter->fading = true;
    parameter->from = parameter->decibels;
    parameter->to = Clamp(targetDb);
    parameter->seconds = seconds;
    parameter->elapsed = 0;
    return true;
}

bool Mixer::IsFading(std::string_view name) const {
    const Parameter* parameter = Find(name);
    return parameter && parameter->fading;
}

void Mixer::Update(float unscaledSeconds) {
    for (auto& [name, parameter] : _parameters) {
        if (!parameter.fading) continue;
        parameter.elapsed += unscaledSeconds;
        // Frame times summed in floats fall a hair short of a whole second.
        constexpr float FINISHED = 1 - 1e-5f;
        // From 0 to -80 dB over 2 s, 0.5 s in gives t = 0.25 and a level of -20 dB.
        float t = parameter.elapsed / parameter.seconds;
        if (t >= FINISHED) t = 1;
        parameter.decibels = parameter.from + (parameter.to - parameter.from) * t;
        if (t >= 1) parameter.fading = false;
    }
}

}  // namespace engine
