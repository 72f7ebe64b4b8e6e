#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

// An image that fades in from transparent when it starts.
class FaderImage : public engine::Component {
public:
    explicit FaderImage(float duration) : _duration(duration) {}

protected:
    void Awake() override;
    void Start() override;

private:
    float _duration;
    engine::Ref<engine::Image> _image;
};
