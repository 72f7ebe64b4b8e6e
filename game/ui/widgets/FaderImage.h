#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

// An image that fades in from transparent when it starts.
class FaderImage : public engine::Component {
public:
    float _duration = 0.3f;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Image> _image;
};
