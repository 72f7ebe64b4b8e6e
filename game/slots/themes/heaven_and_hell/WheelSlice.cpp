/*
 * Draws the slice as ARC_STEPS triangles that share the apex, with their outer points on a circle
 * whose radius is the rect's height.
 */
#include "game/slots/themes/heaven_and_hell/WheelSlice.h"

#include <array>

#include "engine/art/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

void WheelSlice::Draw(engine::Renderer& renderer) {
    if (!sprite) return;
    const engine::Rect rect = OwnerTransform().LocalRect();
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    const engine::Vec2 apex{rect.Center().x, rect.Max().y};
    // Texture coordinates are the point's share of the rect, so the apex reads (0.5, 1); the size
    // check above keeps these divisions from dividing by zero.
    const auto vertex = [&rect](engine::Vec2 at) {
        return engine::TexturedVertex{at, {(at.x - rect.min.x) / rect.size.x, (at.y - rect.min.y) / rect.size.y}};
    };
    std::array<engine::TexturedVertex, ARC_STEPS * 3> fan{};
    for (int i = 0; i < ARC_STEPS; ++i) {
        const auto angle = [this](int step) {
            // With 15.5 degrees, steps 0, 3 and 6 give -15.5, 0 and 15.5. Each triangle ends at
            // the step where the next begins, leaving no gap.
            return -halfAngle + 2 * halfAngle * static_cast<float>(step) / ARC_STEPS;
        };
        const auto rim = [&](int step) { return apex + engine::Shapes::Direction(angle(step)) * rect.size.y; };
        fan[static_cast<std::size_t>(i) * 3] = vertex(apex);
        fan[static_cast<std::size_t>(i) * 3 + 1] = vertex(rim(i));
        fan[static_cast<std::size_t>(i) * 3 + 2] = vertex(rim(i + 1));
    }
    renderer.DrawTriangles(*sprite, fan, OwnerTransform().WorldMatrix(), color);
}
