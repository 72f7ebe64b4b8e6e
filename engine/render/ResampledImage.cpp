/*
 * Passes the sprite with its owner's rect, matrix and tint to the renderer.
 */
#include "engine/render/ResampledImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

void ResampledImage::Draw(Renderer& renderer) {
    // A null sprite draws nothing.
    if (sprite) renderer.DrawResampled(*sprite, OwnerTransform().LocalRect(), OwnerTransform().WorldMatrix(), color);
}

}  // namespace engine
