#pragma once

namespace engine {

// One voice of a synthesised sound: an oscillator swept from frequency to
// frequencyEnd (exponentially, as pitch is heard), shaped by an envelope, with
// optional vibrato; noise voices are low-pass filtered with a cutoff swept the
// same way (cutoff 0: unfiltered).
struct Note {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    struct Envelope {
        float attack = 0.005f;  // seconds to full level
        float decay = 0.05f;  // seconds from full to the sustain level
        float sustain = 0.7f;  // level held until the release
        float release = 0.05f;  // seconds to silence at the note's end
    };

    float start = 0;  // seconds into the clip
    float duration = 0.1f;
    float frequency = 440;
    float frequencyEnd = 0;  // 0: no sweep
    Wave wave = Wave::Sine;
    float volume = 0.5f;
    Envelope envelope;
    float vibratoHz = 0;
    float vibratoDepth = 0;  // fraction of the frequency
    float cutoff = 0;  // noise only, Hz
    float cutoffEnd = 0;
};

}  // namespace engine
