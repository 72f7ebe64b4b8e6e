/*
 * Works out how many rows the children fill and sets the grid's height from that. Without a layout
 * group it counts one column and no spacing.
 */
#include "game/ui/widgets/ContentSizeMultiple.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/ui/widgets/GridLayoutGroup.h"

GridLayoutGroup* ContentSizeMultiple::Group() {
    if (!group) group = Owner().GetComponent<GridLayoutGroup>();
    return group.Get();
}

int ContentSizeMultiple::yChildCount() {
    const GridLayoutGroup* grid = Group();
    const int columns = grid ? std::max(1, grid->constraintCount) : 1;
    const int children = static_cast<int>(Owner().ChildCount());
    // Rounds up in whole numbers: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no
    // children give 0.
    return (children + columns - 1) / columns;
}

void ContentSizeMultiple::UpdateSize(bool reduce) {
    const GridLayoutGroup* grid = Group();
    const float spacing = grid ? grid->spacing.y : 0;
    float height = reduce ? -1.0f : 0.0f;
    const int rows = yChildCount();
    // There are never more rows than children, so child r exists for every row r.
    for (int r = 0; r < rows; ++r) height += Owner().Child(static_cast<std::size_t>(r)).transform.Size().y + spacing;
    engine::Transform& rect = OwnerTransform();
    rect.SetSize({rect.Size().x, height});
}
