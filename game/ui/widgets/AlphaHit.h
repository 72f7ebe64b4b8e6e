#pragma once

#include "engine/core/Component.h"

// Lets touches on the nearly transparent pixels of its image through to what
// lies beneath.
class AlphaHit : public engine::Component {
public:
    static constexpr float THRESHOLD = 0.5f;

protected:
    void Awake() override;
};
