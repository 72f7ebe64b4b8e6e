/*
 * Gives each child the cell size and a place worked out from its index, again on every late
 * update.
 */
#include "game/ui/widgets/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void GridLayoutGroup::Arrange() {
    // At least one column, as the count divides below.
    const std::size_t columns = static_cast<std::size_t>(std::max(1, constraintCount));
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        engine::Transform& child = Owner().Child(i).transform;
        child.SetAnchors({0, 0});
        child.pivot = {0, 0};
        child.SetSize(cellSize);
        // With 3 columns, child 7 lands in column 7 % 3 = 1 and row 7 / 3 = 2, both counted from
        // 0.
        child.localPosition.x = static_cast<float>(i % columns) * (cellSize.x + spacing.x);
        child.localPosition.y = static_cast<float>(i / columns) * (cellSize.y + spacing.y);
    }
}
