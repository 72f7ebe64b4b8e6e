/*
 * Builds the ready-made clips, each a name, a channel mask, a length and a function from elapsed
 * time to a pose. The functions hold copies of their parameters and no changing state, so a clip
 * can be copied or sampled at any time.
 */
#include "engine/anim/Clip.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// 0 -> 1 -> 0 over each cycle.
float Hump(float seconds, float cycle) {
    // Avoids dividing by a zero cycle; such a clip stays at rest.
    if (cycle <= 0) return 0;
    // With a cycle of 0.4 s, 0.1 s gives sin(PI / 4), about 0.71, and 0.5 s wraps round to the
    // same value.
    return std::sin(PI * std::fmod(seconds, cycle) / cycle);
}

// Zero times gives length 0, which Loops() takes as endless.
float Repeated(float cycle, int times) { return times > 0 ? cycle * static_cast<float>(times) : 0; }

}  // namespace

Clip::Clip(std::string name, unsigned channels, float seconds, Sampler sampler)
    : _name(std::move(name)), _channels(channels), _seconds(seconds), _sampler(std::move(sampler)) {}

Clip Clip::Pulse(float peakScale, float seconds, int times) {
    return {"Pulse", SCALE, Repeated(seconds, times), [=](float t) {
                ClipPose pose;
                pose.scale = 1 + (peakScale - 1) * Hump(t, seconds);
                return pose;
            }};
}

Clip Clip::Flash(Color color, float seconds, int times) {
    return {"Flash", COLOUR, Repeated(seconds, times), [=](float t) {
                ClipPose pose;
                pose.flashColor = color;
                pose.flashAmount = Hump(t, seconds);
                return pose;
            }};
}

Clip Clip::Glow(float minAlpha, float period) {
    return {"Glow", COLOUR, 0, [=](float t) {
                ClipPose pose;
                // Starts at 1, so the glow begins at full opacity and reaches minAlpha half a
                // period later.
                const float wave = 0.5f + 0.5f * std::cos(2 * PI * t / period);
                pose.tint.a = minAlpha + (1 - minAlpha) * wave;
                return pose;
            }};
}

Clip Clip::Spin(float degreesPerSecond) {
    return {"Spin", ROTATION, 0, [=](float t) {
                ClipPose pose;
                // Wraps at a full turn: 180 degrees a second for 3 s is 540, giving 180.
                pose.rotation = std::fmod(degreesPerSecond * t, 360.0f);
                return pose;
            }};
}

Clip Clip::Bob(Vec2 amplitude, float period) {
    return {"Bob", POSITION, 0, [=](float t) {
                ClipPose pose;
                pose.offset = amplitude * std::sin(2 * PI * t / period);
                return pose;
            }};
}

// The empty channel mask is what IsStop tests.
Clip Clip::Stop() { return {"Stop", 0, 0, nullptr}; }

}  // namespace engine
