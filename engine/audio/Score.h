#pragma once

#include <initializer_list>
#include <vector>

#include "engine/audio/Note.h"

namespace engine {

// Notes written the way the sounds are thought of: tones by semitone from A4,
// sweeps, filtered noise, chords, arpeggios and drum hits.
class Score {
public:
    using Wave = Note::Wave;
    using Envelope = Note::Envelope;

    static constexpr Envelope PLUCK{0.003f, 0.12f, 0.25f, 0.08f};
    static constexpr Envelope PAD{0.25f, 0.3f, 0.8f, 0.4f};
    static constexpr Envelope BELL{0.002f, 0.3f, 0.2f, 0.4f};
    static constexpr Envelope BRASS{0.04f, 0.1f, 0.8f, 0.1f};

    Score& Add(const Note& note);
    Score& Tone(float start, float duration, float semitones, Wave wave, float volume, Envelope envelope = PLUCK);
    Score& Sweep(float start, float duration, float fromHz, float toHz, Wave wave, float volume,
                 Envelope envelope = PLUCK);
    Score& Hiss(float start, float duration, float fromCutoff, float toCutoff, float volume, Envelope envelope = PLUCK);
    Score& Chord(float start, float duration, float root, std::initializer_list<int> intervals, Wave wave, float volume,
                 Envelope envelope = PAD);
    // One note of the intervals every step, upwards.
    Score& Arpeggio(float start, float step, float root, std::initializer_list<int> intervals, Wave wave, float volume,
                    Envelope envelope = PLUCK);
    Score& Kick(float start, float volume = 0.9f);
    Score& Snare(float start, float volume = 0.5f);
    Score& HiHat(float start, float volume = 0.2f);

    const std::vector<Note>& Notes() const { return _notes; }

private:
    std::vector<Note> _notes;
};

}  // namespace engine
