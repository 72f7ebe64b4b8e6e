/*
 * Moves its owner down by a wrapping offset, so a column of equal cells seems to scroll endlessly.
 */
#include "engine/art/GalleryReel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void GalleryReel::Update() {
    // _cellHeight must not be zero; the remainder carries over, keeping the motion even.
    _offset = std::fmod(_offset + _speed * Time::DeltaTime(), _cellHeight);
    OwnerTransform().localPosition.y = _offset - _cellHeight;
}

}  // namespace engine
