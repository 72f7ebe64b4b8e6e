/*
 * Builds each sound effect as a short score of tones, sweeps, noise and drum hits, which the Synth
 * renders into a named clip. Every recipe fills its own local Score and shares no state with the
 * others, so one can be changed alone. Start times and durations are in seconds and pitches in
 * semitones from A4, while sweeps and hisses take their start and end frequencies directly.
 * Effects collects the results.
 */
#include "game/audio/SoundRecipes.h"

#include "engine/audio/Score.h"
#include "engine/audio/Synth.h"

using engine::AudioClip;
using engine::Note;
using engine::Score;
using engine::Synth;

namespace {

using Wave = Note::Wave;

// Semitones from A4 of the notes the recipes use.
constexpr float C3 = -21, G2 = -26, D4 = -7, G4 = -2, A4 = 0, C5 = 3, E5 = 7, G5 = 10, C6 = 15;

// Fills a Note by hand for the recipes that need vibrato. It leaves frequencyEnd untouched, so a
// caller wanting a glide sets it afterwards, as Roar does.
Note Voice(float start, float duration, float semitones, Wave wave, float volume, Note::Envelope envelope,
           float vibratoHz, float vibratoDepth) {
    Note note;
    note.start = start;
    note.duration = duration;
    note.frequency = Synth::Pitch(semitones);
    note.wave = wave;
    note.volume = volume;
    note.envelope = envelope;
    note.vibratoHz = vibratoHz;
    note.vibratoDepth = vibratoDepth;
    return note;
}

// The high tone, two octaves above C5, enters at 0.45, just ahead of the closing chord at 0.5.
AudioClip Welcome() {
    Score s;
    s.Arpeggio(0, 0.09f, C5, {0, 4, 7, 12, 16}, Wave::Triangle, 0.5f, Score::BELL);
    s.Chord(0.5f, 0.8f, C5, {0, 4, 7, 12}, Wave::Sine, 0.3f, Score::BELL);
    s.Tone(0.45f, 0.6f, C5 + 24, Wave::Sine, 0.15f, Score::BELL);
    return Synth::Render("Welcome", s.Notes());
}

// The bell tone starts at 0.2, while the 0.35 long rising hiss is still sounding.
AudioClip PageOpen() {
    Score s;
    s.Hiss(0, 0.35f, 300, 5000, 0.5f, {0.1f, 0.1f, 0.6f, 0.15f});
    s.Tone(0.2f, 0.25f, G5 + 12, Wave::Sine, 0.3f, Score::BELL);
    return Synth::Render("PageOpen", s.Notes());
}

// Two notes rising five semitones, from 10 to 15; the second starts 0.01 after the first ends.
AudioClip BetUp() {
    Score s;
    s.Tone(0, 0.06f, G5, Wave::Square, 0.5f);
    s.Tone(0.07f, 0.09f, C6, Wave::Square, 0.5f);
    return Synth::Render("BetUp", s.Notes());
}

// The counterpart of BetUp: it falls five semitones, from 7 to 2, in a softer wave.
AudioClip BetDown() {
    Score s;
    s.Tone(0, 0.06f, E5, Wave::Triangle, 0.5f);
    s.Tone(0.07f, 0.1f, A4 + 2, Wave::Triangle, 0.5f);
    return Synth::Render("BetDown", s.Notes());
}

// Three layers start together: a deep falling sweep for the body, with a very short hiss and a
// higher sweep for the click.
AudioClip ReelStop() {
    Score s;
    s.Sweep(0, 0.16f, 180, 55, Wave::Sine, 0.9f, {0.001f, 0.06f, 0.3f, 0.08f});
    s.Hiss(0, 0.03f, 5000, 1500, 0.4f, {0.001f, 0.01f, 0.3f, 0.01f});
    s.Sweep(0, 0.04f, 1200, 800, Wave::Triangle, 0.3f);
    return Synth::Render("ReelStop", s.Notes());
}

// A short rising whoosh as the reels set off.
AudioClip ReelSpin() {
    Score s;
    s.Hiss(0, 0.28f, 400, 3200, 0.45f, {0.02f, 0.08f, 0.5f, 0.12f});
    s.Sweep(0, 0.22f, 110, 330, Wave::Triangle, 0.35f, {0.01f, 0.05f, 0.6f, 0.1f});
    return Synth::Render("ReelSpin", s.Notes());
}

// Eight ticks 0.1 apart, each 0.07 long so that a gap separates them. Lift runs 0, 1, 2, 0, 1, 2,
// 0, 1 to vary the pitch, and moves both tones together so they stay seven semitones apart.
AudioClip CoinTicks() {
    Score s;
    for (int k = 0; k < 8; ++k) {
        const float at = static_cast<float>(k) * 0.1f;
        const float lift = static_cast<float>(k % 3);
        s.Tone(at, 0.07f, C6 + 9 + lift, Wave::Square, 0.3f, {0.001f, 0.03f, 0.2f, 0.03f});
        s.Tone(at, 0.07f, C6 + 16 + lift, Wave::Sine, 0.2f, {0.001f, 0.03f, 0.2f, 0.03f});
    }
    return Synth::Render("CoinTicks", s.Notes());
}

AudioClip FreeSpins() {
    Score s;
    s.Arpeggio(0, 0.07f, C5, {0, 4, 7, 12, 16, 19, 24, 28}, Wave::Saw, 0.25f);
    s.Hiss(0, 1.2f, 2000, 9000, 0.1f, Score::PAD);
    s.Chord(0.6f, 0.8f, C6, {0, 4, 7}, Wave::Triangle, 0.25f, Score::BELL);
    return Synth::Render("FreeSpins", s.Notes());
}

// Three short notes 0.18 apart lead to the held C6 at 0.54, where the chord and second kick join.
// The snare roll runs from 0.18 to 0.48 and grows from 0.2 to 0.45, so it ends just before that
// note; move them together.
AudioClip BonusFanfare() {
    Score s;
    s.Tone(0, 0.15f, C5, Wave::Saw, 0.35f, Score::BRASS);
    s.Tone(0.18f, 0.15f, E5, Wave::Saw, 0.35f, Score::BRASS);
    s.Tone(0.36f, 0.15f, G5, Wave::Saw, 0.35f, Score::BRASS);
    s.Tone(0.54f, 0.9f, C6, Wave::Saw, 0.35f, Score::BRASS);
    s.Chord(0.54f, 0.9f, C5, {0, 4, 7}, Wave::Square, 0.15f, Score::BRASS);
    s.Kick(0).Kick(0.54f);
    for (int k = 0; k < 6; ++k) s.Snare(0.18f + static_cast<float>(k) * 0.06f, 0.2f + 0.05f * static_cast<float>(k));
    return Synth::Render("BonusFanfare", s.Notes());
}

// The sweep and a roll of 16 snares fill the first 0.8: the last hit falls at 0.75 with volume
// 0.55. Three chords follow at 0.8, 1.2 and 1.6, each with a kick at the same time.
AudioClip BigWinFanfare() {
    Score s;
    s.Sweep(0, 0.8f, 200, 1600, Wave::Saw, 0.2f, Score::PAD);
    for (int k = 0; k < 16; ++k) s.Snare(static_cast<float>(k) * 0.05f, 0.1f + 0.03f * static_cast<float>(k));
    s.Chord(0.8f, 0.4f, C5, {0, 4, 7, 12}, Wave::Saw, 0.2f, Score::BRASS);
    s.Chord(1.2f, 0.4f, C5 + 5, {0, 4, 7}, Wave::Saw, 0.2f, Score::BRASS);
    s.Chord(1.6f, 1.0f, C6, {0, 4, 7, 12}, Wave::Saw, 0.2f, Score::BRASS);
    s.Kick(0.8f).Kick(1.2f).Kick(1.6f);
    s.Hiss(1.6f, 1.0f, 0, 0, 0.25f, {0.002f, 0.3f, 0.3f, 0.6f});
    return Synth::Render("BigWinFanfare", s.Notes());
}

AudioClip Roar() {
    Score s;
    Note growl = Voice(0, 1.1f, C3 - 4, Wave::Saw, 0.5f, {0.08f, 0.2f, 0.7f, 0.4f}, 9, 0.06f);
    // Ends at 0.55 of the starting frequency, a fall of about ten semitones.
    growl.frequencyEnd = growl.frequency * 0.55f;
    s.Add(growl);
    s.Hiss(0, 1.1f, 900, 300, 0.5f, {0.05f, 0.2f, 0.7f, 0.4f});
    return Synth::Render("Roar", s.Notes());
}

AudioClip CardFlip() {
    Score s;
    s.Hiss(0, 0.12f, 8000, 1500, 0.6f, {0.005f, 0.03f, 0.5f, 0.05f});
    s.Sweep(0.1f, 0.08f, 900, 400, Wave::Triangle, 0.3f);
    return Synth::Render("CardFlip", s.Notes());
}

// The same five steps are played twice, the second time an octave higher: 0, 3, 5, 7, 10, then 12,
// 15, 17, 19, 22.
AudioClip Reveal() {
    Score s;
    s.Arpeggio(0, 0.06f, A4, {0, 3, 5, 7, 10, 12, 15, 17, 19, 22}, Wave::Sine, 0.35f, Score::BELL);
    return Synth::Render("Reveal", s.Notes());
}

// Five chirps start between 0.2 and 1.08, so the last is over before the 1.5 long chord.
AudioClip Summer() {
    Score s;
    s.Chord(0, 1.5f, G4, {0, 4, 7}, Wave::Triangle, 0.3f, Score::PAD);
    for (int k = 0; k < 5; ++k) s.Sweep(0.2f + static_cast<float>(k) * 0.22f, 0.08f, 2600, 3600, Wave::Sine, 0.2f);
    return Synth::Render("Summer", s.Notes());
}

// The bell tones at 24, 27 and 31 are the chord's 0, 3 and 7 two octaves up. They start 0.4 apart
// and last 0.8, so neighbours overlap.
AudioClip Winter() {
    Score s;
    s.Chord(0, 1.6f, D4, {0, 3, 7}, Wave::Sine, 0.3f, Score::PAD);
    s.Tone(0.1f, 0.8f, D4 + 24, Wave::Sine, 0.25f, Score::BELL);
    s.Tone(0.5f, 0.8f, D4 + 27, Wave::Sine, 0.25f, Score::BELL);
    s.Tone(0.9f, 0.8f, D4 + 31, Wave::Sine, 0.25f, Score::BELL);
    s.Hiss(0, 1.6f, 400, 900, 0.25f, Score::PAD);
    return Synth::Render("Winter", s.Notes());
}

AudioClip BonusRun() {
    Score s;
    s.Hiss(0, 0.9f, 200, 6000, 0.4f, {0.6f, 0.1f, 0.8f, 0.1f});
    // The gap halves from 0.25 to 0.125 after the kick at 0.5, which makes the run seem to speed
    // up.
    for (const float at : {0.0f, 0.25f, 0.5f, 0.625f, 0.75f, 0.875f}) s.Kick(at, 0.6f);
    s.Sweep(0, 0.9f, 110, 440, Wave::Square, 0.15f, Score::PAD);
    return Synth::Render("BonusRun", s.Notes());
}

// The second voice, a fifth higher, starts 0.05 late and is 0.05 shorter, so both end at 1.3.
AudioClip ShipHorn() {
    Score s;
    s.Add(Voice(0, 1.3f, G2, Wave::Saw, 0.45f, {0.15f, 0.1f, 0.9f, 0.3f}, 5, 0.01f));
    s.Add(Voice(0.05f, 1.25f, G2 + 7, Wave::Saw, 0.2f, {0.15f, 0.1f, 0.9f, 0.3f}, 5, 0.01f));
    s.Kick(0).Kick(0.7f);
    return Synth::Render("ShipHorn", s.Notes());
}

// The gaps shorten from 0.3 to 0.15, and the last kick lands together with the snare and the brass
// tone at 0.6.
AudioClip WarDrums() {
    Score s;
    s.Kick(0).Kick(0.3f).Kick(0.45f).Kick(0.6f, 1.0f);
    s.Snare(0.6f, 0.6f);
    s.Tone(0.6f, 0.3f, C3, Wave::Saw, 0.3f, Score::BRASS);
    return Synth::Render("WarDrums", s.Notes());
}

}  // namespace

// A recipe reaches the game's library only by being listed here. Each call synthesises everything
// again.
std::vector<AudioClip> SoundRecipes::Effects() {
    return {Welcome(),   PageOpen(),     BetUp(),         BetDown(),  ReelStop(), CoinTicks(),
            FreeSpins(), BonusFanfare(), BigWinFanfare(), Roar(),     CardFlip(), Reveal(),
            Summer(),    Winter(),       BonusRun(),      ShipHorn(), WarDrums(), ReelSpin()};
}
