/*
 * Checks that a note outlasting a rendered loop is folded back onto the loop's first samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

using namespace engine;

TEST(Synth, ANoteRingingPastTheEndOfALoopContinuesAtItsStartWithoutASeam) {
    Note note;
    note.start = 0.9f;
    note.duration = 0.2f;
    note.frequency = 523.25f;
    note.envelope = {0.01f, 0.0f, 1.0f, 0.01f};
    const AudioClip loop = Synth::RenderLoop("Loop", {note}, 1.0f);
    ASSERT_EQ(loop.samples.size(), static_cast<std::size_t>(AudioClip::SAMPLE_RATE));

    float tailPeak = 0;
    for (std::size_t i = 0; i < loop.samples.size() / 20; ++i) tailPeak = std::max(tailPeak, std::abs(loop.samples[i]));
    EXPECT_NEAR(tailPeak, 0.6f, 0.01f) << "the last tenth of a second of the note plays at the start";
    // Between neighbouring samples a sine changes by at most 2 pi f / rate times its amplitude, so
    // a larger step from the last sample to the first would be a seam.
    const float maxSineStep = 2 * 3.14159265f * note.frequency / AudioClip::SAMPLE_RATE * 0.6f;
    EXPECT_LT(std::abs(loop.samples.front() - loop.samples.back()), maxSineStep * 1.05f);
}
