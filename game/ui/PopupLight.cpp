#include "game/ui/PopupLight.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace {

// Runs 0 -> 1 -> 0 over two units of t.
float PingPong(double t) {
    const double phase = std::fmod(t, 2.0);
    return static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
}

}  // namespace

void PopupLight::Start() {
    // Start alphas are whole numbers 0..254 on a scale where 1 is opaque: most
    // bulbs begin fully lit and take a while to fade below the join level.
    std::uniform_int_distribution<int> startAlpha(0, 254);
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        auto* image = Owner().Child(i).GetComponent<engine::Image>();
        if (!image) continue;
        image->color = engine::Color::White().WithAlpha(static_cast<float>(startAlpha(_random)));
        images.emplace_back(image);
        imagesFull.push_back(false);
        ++imagesCount;
    }
}

void PopupLight::Update() {
    const float pulse = PingPong(engine::Time::TimeSinceStart());
    const float fade = FADE_RATE * engine::Time::DeltaTime();
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::Image* image = images[i].Get();
        if (!image) continue;
        if (imagesFull[i]) {
            image->color = engine::Color::Lerp(zero, full, pulse);
            continue;
        }
        image->color = engine::Color::Lerp(image->color, zero, fade);
        if (image->color.a < JOIN_BELOW_ALPHA) imagesFull[i] = true;
    }
}
