#pragma once

#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Image.h"

// A ring of light bulbs around a popup's frame, one image per child. Each
// bulb starts at a random brightness, fades out, then joins the shared
// one-second pulse; the random starts make them settle at different moments.
class PopupLight : public engine::Component {
public:
    static constexpr float FADE_RATE = 3;  // of the remaining way per second
    static constexpr float JOIN_BELOW_ALPHA = 4;  // a fading bulb joins the pulse below this

    std::vector<engine::Ref<engine::Image>> images;
    std::vector<bool> imagesFull;
    engine::Color zero = engine::Color::White().WithAlpha(0);
    engine::Color full = engine::Color::White();
    int imagesCount = 0;

protected:
    void Start() override;
    void Update() override;

private:
    std::minstd_rand _random;
};
