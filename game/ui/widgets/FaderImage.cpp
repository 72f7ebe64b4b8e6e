/*
 * Makes the owner's image transparent on waking, then tweens its color to full opacity from start
 * on.
 */
#include "game/ui/widgets/FaderImage.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void FaderImage::Awake() {
    _image = Owner().GetComponent<engine::Image>();
    if (_image) _image->color.a = 0;
}

void FaderImage::Start() {
    if (!_image) return;
    engine::Color opaque = _image->color;
    opaque.a = 1;
    // The lambdas capture this Ref instead of `this` and test it on each call before touching the
    // image.
    engine::Ref<engine::Image> image = _image;
    engine::Tweens::ColorTo(
        Owner(), [image] { return image ? image->color : engine::Color::Clear(); },
        [image](engine::Color color) {
            if (image) image->color = color;
        },
        opaque, _duration);
}
