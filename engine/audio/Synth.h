#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Note.h"

namespace engine {

// Renders notes into a clip. The clip is normalised so that its loudest
// sample reaches `peak`, so every sound is heard at a like level whatever its
// voices add up to. A looping clip has the given length exactly and the tails
// of notes that ring past its end wrap round to its start, so it repeats
// without a seam.
class Synth {
public:
    // Equal-tempered pitch: semitones from A4 (440 Hz).
    static float Pitch(float semitonesFromA4);

    static AudioClip Render(std::string name, const std::vector<Note>& notes, float peak = 0.8f);
    static AudioClip RenderLoop(std::string name, const std::vector<Note>& notes, float seconds, float peak = 0.6f);

private:
    static void AddNote(std::vector<float>& out, const Note& note, int sampleRate, bool wrap, std::uint32_t& noise);
    static void Normalise(std::vector<float>& samples, float peak);
};

}  // namespace engine
