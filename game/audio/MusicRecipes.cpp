/*
 * Builds the music loops from a table of styles. Each style holds a tempo, a chord per bar and
 * eighth-note patterns; Compose walks bars and steps, turns them into timed notes on a Score, and
 * has the Synth render these as a loop. Loops does this for the whole table anew on every call, so
 * the caller should keep the result.
 */
#include "game/audio/MusicRecipes.h"

#include <string>
#include <vector>

#include "engine/audio/Score.h"
#include "engine/audio/Synth.h"

using engine::AudioClip;
using engine::Note;
using engine::Score;
using engine::Synth;

namespace {

using Wave = Note::Wave;

// The parts are placed around the root by octaves. With root -21 (C3) the bass plays -33, the pad
// chord starts at -9 and the arpeggio at 3.
struct Chord {
    float root;  // semitones from A4, around the third octave
    bool minor;
};

// A loop of one chord a bar. Patterns have one character an eighth note:
// the arpeggio's digits pick a chord tone ('.' rests), drums hit on 'x'.
struct Style {
    const char* name;
    float bpm;
    int beatsPerBar;
    std::vector<Chord> chords;
    Wave pad;
    Wave lead;
    const char* arpeggio;
    const char* bass;
    const char* kick;
    const char* snare;
    const char* hat;
};

// The pattern must be longer than step, as nothing is checked here. Compose counts to beatsPerBar
// * 2, so a style needs 8 characters per pattern in 4 beats and 6 in 3.
bool Hit(const char* pattern, int step) { return pattern[step] == 'x'; }

AudioClip Compose(const Style& style) {
    // Times are in seconds. At 100 bpm a beat is 0.6, an eighth 0.3, a bar of four beats 2.4 and a
    // loop of four chords 9.6.
    const float beat = 60.0f / style.bpm;
    const float eighth = beat / 2;
    const float bar = beat * static_cast<float>(style.beatsPerBar);
    const int steps = style.beatsPerBar * 2;
    Score s;
    for (std::size_t i = 0; i < style.chords.size(); ++i) {
        const Chord& chord = style.chords[i];
        const float start = bar * static_cast<float>(i);
        const int third = chord.minor ? 3 : 4;
        // Indexed by the arpeggio digit: 0 is the root, 1 the third, 2 the fifth and 3 the octave.
        const int tones[] = {0, third, 7, 12};
        s.Chord(start, bar, chord.root + 12, {0, third, 7}, style.pad, 0.12f, Score::PAD);
        for (int step = 0; step < steps; ++step) {
            const float at = start + eighth * static_cast<float>(step);
            const char pick = style.arpeggio[step];
            // The range check keeps the index inside tones; any other character is a rest.
            if (pick >= '0' && pick <= '3') {
                s.Tone(at, eighth * 1.5f, chord.root + 24 + static_cast<float>(tones[pick - '0']), style.lead, 0.18f);
            }
            if (Hit(style.bass, step)) s.Tone(at, eighth * 1.8f, chord.root - 12, Wave::Triangle, 0.35f);
            if (Hit(style.kick, step)) s.Kick(at, 0.5f);
            if (Hit(style.snare, step)) s.Snare(at, 0.25f);
            if (Hit(style.hat, step)) s.HiHat(at, 0.08f);
        }
    }
    // The length is counted in whole bars, not taken from the last note, because lead and bass
    // notes last longer than their step and can ring past the final bar.
    return Synth::RenderLoop(style.name, s.Notes(), bar * static_cast<float>(style.chords.size()));
}

const std::vector<Style>& Styles() {
    static const std::vector<Style> styles = {
        {"LobbyMusic",
         116,
         4,
         {{-21, false}, {-14, false}, {-12, true}, {-16, false}},
         Wave::Triangle,
         Wave::Triangle,
         "0123210.",
         "x...x...",
         "x...x...",
         "..x...x.",
         "xxxxxxxx"},
        {"SavannaMusic",
         100,
         4,
         {{-12, true}, {-21, false}, {-14, false}, {-12, true}},
         Wave::Triangle,
         Wave::Sine,
         "0.2.1.3.",
         "x..x..x.",
         "x..x....",
         "......x.",
         "x.x.x.x."},
        {"NorthernSeaMusic",
         84,
         4,
         {{-19, true}, {-23, false}, {-16, false}, {-21, false}},
         Wave::Saw,
         Wave::Square,
         "0...2...",
         "x.......",
         "x.....x.",
         "....x...",
         "........"},
        {"SeasonsMusic",
         90,
         3,
         {{-16, false}, {-21, false}, {-19, true}, {-23, false}},
         Wave::Sine,
         Wave::Sine,
         "0.1.2.",
         "x.....",
         "x.....",
         "......",
         "..x.x."},
        {"CarnivalMusic",
         138,
         4,
         {{-21, false}, {-16, false}, {-14, false}, {-21, false}},
         Wave::Square,
         Wave::Square,
         "01230123",
         "x..x..x.",
         "x..x..x.",
         ".x..x..x",
         "xxxxxxxx"},
        {"HeavenHellMusic",
         72,
         4,
         {{-12, true}, {-17, false}, {-12, true}, {-16, false}},
         Wave::Sine,
         Wave::Saw,
         "3.2.1.0.",
         "x...x...",
         "x.......",
         "....x...",
         "..x...x."},
    };
    return styles;
}

}  // namespace

std::vector<AudioClip> MusicRecipes::Loops() {
    std::vector<AudioClip> loops;
    for (const Style& style : Styles()) loops.push_back(Compose(style));
    return loops;
}
