#pragma once

#include <string>
#include <vector>

namespace engine {

// A synthesised sound: mono samples in -1..1 at sampleRate.
struct AudioClip {
    static constexpr int SAMPLE_RATE = 44100;

    std::string name;
    std::vector<float> samples;
    int sampleRate = SAMPLE_RATE;
    bool loops = false;  // made to repeat seamlessly (music)

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

}  // namespace engine
