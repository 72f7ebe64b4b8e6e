/*
 * Picks the scale once, at start, from the canvas's aspect; a later change of shape is not
 * followed.
 */
#include "game/ui/widgets/ScalyByAspectRatio.h"

#include "engine/core/GameObject.h"
#include "game/ui/widgets/AspectRatio.h"

void ScalyByAspectRatio::Start() {
    if (AspectRatio::Tablet8x5()) {
        OwnerTransform().localScale = {TABLET_8X5_SCALE, TABLET_8X5_SCALE};
    } else if (AspectRatio::Tablet3x4()) {
        OwnerTransform().localScale = {TABLET_3X4_SCALE, TABLET_3X4_SCALE};
    }
}
