/*
 * Walks the children in order with a running y, setting their places but not their heights.
 */
#include "game/ui/widgets/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"

void VerticalLayoutGroup::Arrange() {
    float y = paddingTop;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        engine::Transform& child = Owner().Child(i).transform;
        child.anchorMin = {0, 0};
        child.anchorMax = {1, 0};
        child.pivot = {0.5f, 0};
        child.localPosition.x = 0;
        child.localPosition.y = y;
        // With top padding 10, spacing 5 and heights 100 and 50, the children sit at y = 10 and
        // 115.
        y += child.Size().y + spacing;
    }
}
