/*
 * Checks the synthesised sound library by measuring its samples. One test bounds the length, peak
 * and average level of each clip. The other reduces each clip to a small fingerprint and requires
 * a minimum distance between every pair, so that a new or changed sound cannot end up too close to
 * another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>

#include "game/audio/GameSounds.h"

using engine::AudioClip;

namespace {

constexpr int SEGMENTS = 8;

// What an ear tells sounds apart by: length, how the energy spreads over
// four frequency bands, how loudness and pitch (zero crossings) move in time.
struct Fingerprint {
    float seconds = 0;
    std::array<float, 4> bands{};
    std::array<float, SEGMENTS> loudness{};
    std::array<float, SEGMENTS> crossings{};
};

// Smoothing factor of a one-pole low-pass filter: 1000 Hz at a rate of 44100 gives about 0.13, so
// each sample moves the filter 13% of the way to the input.
float OnePole(float cutoff, int rate) { return 1 - std::exp(-2 * 3.14159265f * cutoff / static_cast<float>(rate)); }

template <std::size_t N>
void NormaliseToMax(std::array<float, N>& values) {
    const float top = *std::max_element(values.begin(), values.end());
    // An all-zero array is left as it is, which avoids dividing by zero.
    if (top > 0)
        for (float& v : values) v /= top;
}

// Expects a clip with samples and some energy, since both its length and its total energy are used
// as divisors.
Fingerprint Take(const AudioClip& clip) {
    Fingerprint print;
    print.seconds = clip.Seconds();
    const float cutoffs[] = {250, 1000, 4000};
    float low[3] = {0, 0, 0};
    const std::size_t n = clip.samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float x = clip.samples[i];
        float previous = 0;
        for (int b = 0; b < 3; ++b) {
            // Three low-pass filters run side by side on the same input. Subtracting the next
            // lower filter's output leaves the band between two cutoffs; the lowest band has
            // nothing to subtract.
            low[b] += OnePole(cutoffs[b], clip.sampleRate) * (x - low[b]);
            const float band = low[b] - previous;
            print.bands[b] += band * band;
            previous = low[b];
        }
        // What the 4000 Hz filter lets slip is the top band.
        print.bands[3] += (x - low[2]) * (x - low[2]);
        // Multiplying before dividing keeps this in whole numbers. As i is below n, the result
        // never passes 7: sample 999 of 1000 gives 7992 / 1000 = 7.
        const std::size_t segment = i * SEGMENTS / n;
        print.loudness[segment] += x * x;
        if (i > 0 && (clip.samples[i - 1] < 0) != (x < 0)) print.crossings[segment] += 1;
    }
    const float total = std::accumulate(print.bands.begin(), print.bands.end(), 0.0f);
    // Turns energies into shares that add up to 1, so a clip that is merely louder gets the same
    // bands.
    for (float& b : print.bands) b /= total;
    NormaliseToMax(print.loudness);
    // A segment lasts an eighth of the clip: 50 crossings in one segment of a 0.5 s clip are 800 a
    // second, stored as 0.08.
    for (float& c : print.crossings) c = c * SEGMENTS / print.seconds / 10000;  // crossings a second, scaled
    return print;
}

template <std::size_t N>
float L1(const std::array<float, N>& a, const std::array<float, N>& b) {
    float sum = 0;
    for (std::size_t i = 0; i < N; ++i) sum += std::abs(a[i] - b[i]);
    return sum;
}

float Distance(const Fingerprint& a, const Fingerprint& b) {
    // The log ratio treats longer and shorter alike: double or half the length both add 0.69.
    // Loudness over time counts half as much as the other arrays.
    return std::abs(std::log(a.seconds / b.seconds)) + L1(a.bands, b.bands) + 0.5f * L1(a.loudness, b.loudness) +
        L1(a.crossings, b.crossings);
}

float Rms(const AudioClip& clip) {
    double sum = 0;
    for (const float s : clip.samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples.size())));
}

}  // namespace

TEST(GameSounds, EverySynthesisedClipIsAudibleWithoutClipping) {
    const auto& clips = GameSounds::Library()->All();
    ASSERT_EQ(clips.size(), 18u + 6u);
    for (const AudioClip& clip : clips) {
        const float peak = std::abs(*std::max_element(clip.samples.begin(), clip.samples.end(),
                                                      [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(clip.Seconds(), 0.1f) << clip.name;
        EXPECT_LE(peak, 1.0f) << clip.name;
        EXPECT_GT(Rms(clip), 0.04f) << clip.name;
    }
}

TEST(GameSounds, NoTwoClipsSoundAlike) {
    const auto& clips = GameSounds::Library()->All();
    std::vector<Fingerprint> prints;
    for (const AudioClip& clip : clips) prints.push_back(Take(clip));
    for (std::size_t i = 0; i < clips.size(); ++i) {
        for (std::size_t j = i + 1; j < clips.size(); ++j) {
            // Each pair is compared once; 24 clips make 276 pairs.
            EXPECT_GT(Distance(prints[i], prints[j]), 0.25f) << clips[i].name << " and " << clips[j].name;
        }
    }
}
