/*
 * Builds up a list of notes through chainable calls that return the score itself. The helpers come
 * down to Add: Tone converts its pitch and goes through Sweep, Chord and Arpeggio go through Tone,
 * and the drums use Hiss, with a Sweep under the kick and snare. Nothing is synthesised here.
 */
#include "engine/audio/Score.h"

#include "engine/audio/Synth.h"

namespace engine {

Score& Score::Add(const Note& note) {
    _notes.push_back(note);
    return *this;
}

Score& Score::Tone(float start, float duration, float semitones, Wave wave, float volume, Envelope envelope) {
    const float hz = Synth::Pitch(semitones);
    // An end frequency of 0 means no sweep, so the pitch holds.
    return Sweep(start, duration, hz, 0, wave, volume, envelope);
}

Score& Score::Sweep(float start, float duration, float fromHz, float toHz, Wave wave, float volume, Envelope envelope) {
    Note note;
    note.start = start;
    note.duration = duration;
    note.frequency = fromHz;
    note.frequencyEnd = toHz;
    note.wave = wave;
    note.volume = volume;
    note.envelope = envelope;
    return Add(note);
}

Score& Score::Hiss(float start, float duration, float fromCutoff, float toCutoff, float volume, Envelope envelope) {
    Note note;
    note.start = start;
    note.duration = duration;
    note.wave = Wave::Noise;
    note.cutoff = fromCutoff;
    note.cutoffEnd = toCutoff;
    note.volume = volume;
    note.envelope = envelope;
    return Add(note);
}

Score& Score::Chord(float start, float duration, float root, std::initializer_list<int> intervals, Wave wave,
                    float volume, Envelope envelope) {
    // Intervals {0, 4, 7} on root 0 give 440 Hz plus about 554 and 659 Hz; an empty list adds
    // nothing.
    for (const int interval : intervals) {
        Tone(start, duration, root + static_cast<float>(interval), wave, volume, envelope);
    }
    return *this;
}

Score& Score::Arpeggio(float start, float step, float root, std::initializer_list<int> intervals, Wave wave,
                       float volume, Envelope envelope) {
    float at = start;
    for (const int interval : intervals) {
        // Each note outlasts its step and rings under the next ones: with a step of 0.1 s, notes
        // start 0.1 s apart and last 0.25 s.
        Tone(at, step * 2.5f, root + static_cast<float>(interval), wave, volume, envelope);
        at += step;
    }
    return *this;
}

Score& Score::Kick(float start, float volume) {
    // The glide is exponential, so halfway through the pitch is sqrt(150 * 42), about 79 Hz, not
    // the midpoint 96.
    Sweep(start, 0.22f, 150, 42, Wave::Sine, volume, {0.002f, 0.08f, 0.4f, 0.1f});
    return Hiss(start, 0.02f, 3000, 800, volume * 0.3f, {0.001f, 0.01f, 0.3f, 0.01f});
}

Score& Score::Snare(float start, float volume) {
    Sweep(start, 0.1f, 220, 160, Wave::Triangle, volume * 0.5f, {0.001f, 0.04f, 0.2f, 0.05f});
    return Hiss(start, 0.18f, 7000, 3000, volume, {0.001f, 0.05f, 0.3f, 0.1f});
}

Score& Score::HiHat(float start, float volume) {
    return Hiss(start, 0.05f, 0, 0, volume, {0.001f, 0.02f, 0.2f, 0.02f});
}

}  // namespace engine
