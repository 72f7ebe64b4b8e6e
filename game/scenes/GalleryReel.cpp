/*
 * Scrolls the strip by the remainder of one cell height: 210 with 180-high cells leaves 30, so y
 * is -150.
 */
#include "game/scenes/GalleryReel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void GalleryReel::Update() {
    _offset = std::fmod(_offset + _speed * engine::Time::DeltaTime(), _cellHeight);
    OwnerTransform().localPosition.y = _offset - _cellHeight;
}
