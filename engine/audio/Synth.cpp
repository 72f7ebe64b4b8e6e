/*
 * Turns lists of notes into float samples by adding them into one buffer. Render sizes the buffer
 * from the latest note end, RenderLoop from a given length; both then run the notes through
 * AddNote and finish with Normalise, which needs the complete mix. The noise state is handed from
 * note to note, so noise notes in one clip draw different stretches while a repeated render starts
 * from the same seed.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;

// The release scales whatever stage is current, so a note too short to reach its sustain still
// fades out. With attack 0.005, decay 0.05, sustain 0.7, release 0.05 and a duration of 0.1, t =
// 0.03 gives 0.85 and t = 0.075 gives 0.7 * 0.5 = 0.35.
float EnvelopeAt(const Note::Envelope& env, float t, float duration) {
    float level;
    if (t < env.attack) {
        level = env.attack > 0 ? t / env.attack : 1;
    } else if (t < env.attack + env.decay) {
        level = 1 - (1 - env.sustain) * (t - env.attack) / env.decay;
    } else {
        level = env.sustain;
    }
    const float untilEnd = duration - t;
    if (untilEnd < env.release) level *= std::max(0.0f, untilEnd / std::max(env.release, 1e-6f));
    return level;
}

// One cycle of a sine, read with linear interpolation: synthesis runs at
// start-up, and std::sin per sample is most of its cost.
float TableSine(float phase) {
    constexpr int SIZE = 4096;
    static const std::array<float, SIZE + 1> table = [] {
        // The extra entry closes the cycle: for a phase just under 1 the index is 4095 and the
        // interpolation reads entry 4096.
        std::array<float, SIZE + 1> values{};
        for (int i = 0; i <= SIZE; ++i)
            values[static_cast<std::size_t>(i)] = std::sin(TWO_PI * static_cast<float>(i) / SIZE);
        return values;
    }();
    const float at = phase * SIZE;
    const auto index = static_cast<std::size_t>(at);
    const float f = at - static_cast<float>(index);
    return table[index] + (table[index + 1] - table[index]) * f;
}

float Oscillator(Note::Wave wave, float phase) {  // phase in cycles, 0..1
    switch (wave) {
        case Note::Wave::Sine:
            return TableSine(phase);
        case Note::Wave::Square:
            return phase < 0.5f ? 0.6f : -0.6f;  // squares sound louder: kept lower
        case Note::Wave::Saw:
            return 2 * phase - 1;
        case Note::Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5f);
        case Note::Wave::Noise:
            break;
    }
    return 0;
}

// A small fixed-seed generator: every run synthesises the same sounds.
float NextNoise(std::uint32_t& state) {
    // A xorshift step maps zero to zero, so the state must be seeded with a nonzero value.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

// Exponential glide from a to b over the fraction f (a pitch sweep).
float Glide(float a, float b, float f) { return b > 0 && a > 0 ? a * std::pow(b / a, f) : a; }

}  // namespace

float Synth::Pitch(float semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

void Synth::AddNote(std::vector<float>& out, const Note& note, int sampleRate, bool wrap, std::uint32_t& noise) {
    const auto first = static_cast<std::int64_t>(note.start * static_cast<float>(sampleRate));
    const auto count = static_cast<std::int64_t>(note.duration * static_cast<float>(sampleRate));
    const auto size = static_cast<std::int64_t>(out.size());
    const float dt = 1.0f / static_cast<float>(sampleRate);
    float phase = 0;
    float filtered = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        std::int64_t at = first + i;
        // Past the end a one-shot is cut off, while a loop folds the sample back: in a buffer of
        // 1000, position 1030 lands on 30. The size check keeps the modulo from dividing by zero.
        if (at >= size) {
            if (!wrap || size == 0) break;
            at %= size;
        }
        const float t = static_cast<float>(i) * dt;
        const float f = note.duration > 0 ? t / note.duration : 0;
        float value;
        if (note.wave == Note::Wave::Noise) {
            const float raw = NextNoise(noise);
            const float cutoff = Glide(note.cutoff, note.cutoffEnd, f);
            // One-pole low-pass: the higher the cutoff, the closer alpha comes to 1 and the more
            // closely the output follows the raw noise.
            const float alpha = cutoff > 0 ? 1 - std::exp(-TWO_PI * cutoff * dt) : 1;
            filtered += alpha * (raw - filtered);
            value = filtered;
        } else {
            float frequency = note.frequencyEnd > 0 ? Glide(note.frequency, note.frequencyEnd, f) : note.frequency;
            if (note.vibratoHz > 0) frequency *= 1 + note.vibratoDepth * std::sin(TWO_PI * note.vibratoHz * t);
            value = Oscillator(note.wave, phase);
            // Phase is accumulated instead of computed from t, so a sweep or vibrato bends the
            // pitch without jumps in the waveform.
            phase += frequency * dt;
            phase -= std::floor(phase);
        }
        out[static_cast<std::size_t>(at)] += value * note.volume * EnvelopeAt(note.envelope, t, note.duration);
    }
}

void Synth::Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (const float s : samples) loudest = std::max(loudest, std::abs(s));
    // A silent buffer would divide by zero below. Otherwise a loudest of 2 and a peak of 0.8 give
    // a gain of 0.4.
    if (loudest <= 0) return;
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
}

AudioClip Synth::Render(std::string name, const std::vector<Note>& notes, float peak) {
    float seconds = 0;
    for (const Note& note : notes) seconds = std::max(seconds, note.start + note.duration);
    AudioClip clip{std::move(name), {}, AudioClip::SAMPLE_RATE, false};
    // The conversion truncates, so one extra sample covers a fractional end and keeps the buffer
    // non-empty even without notes.
    clip.samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(clip.sampleRate)) + 1, 0.0f);
    std::uint32_t noise = 0x9E3779B9u;
    for (const Note& note : notes) AddNote(clip.samples, note, clip.sampleRate, false, noise);
    Normalise(clip.samples, peak);
    return clip;
}

AudioClip Synth::RenderLoop(std::string name, const std::vector<Note>& notes, float seconds, float peak) {
    AudioClip clip{std::move(name), {}, AudioClip::SAMPLE_RATE, true};
    // Rounded, because truncation would drop a sample whenever the float product falls just short
    // of a whole number.
    clip.samples.assign(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(clip.sampleRate))), 0.0f);
    std::uint32_t noise = 0x9E3779B9u;
    for (const Note& note : notes) AddNote(clip.samples, note, clip.sampleRate, true, noise);
    Normalise(clip.samples, peak);
    return clip;
}

}  // namespace engine
