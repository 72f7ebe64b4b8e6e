#pragma once

#include <functional>
#include <string>

#include "engine/anim/ClipPose.h"

namespace engine {

// A procedural stand-in for an authored animation: a pose as a function of
// time, the channels it drives (only those are touched on the owner, so a
// pulse leaves a moving object's position alone) and a length. Clips of
// length 0 or less loop until something else plays.
class Clip {
public:
    enum Channel : unsigned { SCALE = 1, ROTATION = 2, POSITION = 4, COLOUR = 8 };
    using Sampler = std::function<ClipPose(float seconds)>;

    Clip(std::string name, unsigned channels, float seconds, Sampler sampler);

    // Grows to peakScale and back, `times` times (0: for ever).
    static Clip Pulse(float peakScale = 1.15f, float seconds = 0.4f, int times = 1);
    // Lights the graphic up towards a colour and back, `times` times (0: for
    // ever); the colour's alpha is how far at the height of the flash.
    static Clip Flash(Color color = Color::White(), float seconds = 0.25f, int times = 1);
    // Breathes the opacity between minAlpha and full, for ever.
    static Clip Glow(float minAlpha = 0.35f, float period = 1.2f);
    // Turns for ever (a wheel, a spinner).
    static Clip Spin(float degreesPerSecond = 180);
    // Bobs to and fro along the amplitude, for ever.
    static Clip Bob(Vec2 amplitude = {0, -12}, float period = 1.0f);
    // Back to rest; nothing plays.
    static Clip Stop();

    const std::string& Name() const { return _name; }
    unsigned Channels() const { return _channels; }
    bool Loops() const { return _seconds <= 0; }
    bool IsStop() const { return _channels == 0; }
    float Seconds() const { return _seconds; }
    ClipPose Sample(float seconds) const { return _sampler ? _sampler(seconds) : ClipPose{}; }

private:
    std::string _name;
    unsigned _channels;
    float _seconds;
    Sampler _sampler;
};

}  // namespace engine
