#pragma once

#include "engine/core/Component.h"

// Scrolls a strip of cells downwards forever, wrapping every cell, so a
// masked reel looks like it spins (the gallery's and the render bench's).
class GalleryReel : public engine::Component {
public:
    GalleryReel(float cellHeight, float speed) : _cellHeight(cellHeight), _speed(speed) {}

protected:
    void Update() override;

private:
    float _cellHeight;
    float _speed;
    float _offset = 0;
};
