#pragma once

#include "engine/core/Component.h"

// Shrinks its object on tablets, whose wider screens leave room around it:
// 0.85 on 8:5, 0.48 on 3:4, untouched elsewhere.
class ScalyByAspectRatio : public engine::Component {
public:
    static constexpr float TABLET_8X5_SCALE = 0.85f;
    static constexpr float TABLET_3X4_SCALE = 0.48f;

protected:
    void Start() override;
};
