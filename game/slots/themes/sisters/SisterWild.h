#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

// The season wild: a wild icon that takes the picture of the season the
// latest spin result plays in when it is created, and when a reel dresses
// it anew.
class SisterWild : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> winter;
    std::shared_ptr<const engine::Sprite> summer;
    engine::Ref<engine::Image> image;

    void Start() override { Show(); }
    // The picture of the latest result's season; nothing without a result.
    void Show();
};
