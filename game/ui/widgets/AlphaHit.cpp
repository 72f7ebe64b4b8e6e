/*
 * Sets the owner's alpha hit threshold on waking; an owner without a graphic is left as it is.
 */
#include "game/ui/widgets/AlphaHit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"

void AlphaHit::Awake() {
    if (auto* graphic = Owner().GetComponent<engine::Graphic>()) graphic->alphaHitThreshold = THRESHOLD;
}
