#pragma once

#include <memory>

#include "engine/render/Graphic.h"

namespace engine {

class Sprite;

// A sprite drawn into the owner's rect by Renderer::DrawResampled: for a
// large picture that turns (a wheel), drawn several times faster than an
// Image the software renderer fills as a textured mesh.
class ResampledImage : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;

    void Draw(Renderer& renderer) override;
};

}  // namespace engine
