/*
 * Gives the live children of a grid one common size and places them row by row. LateUpdate gathers
 * the cells first, because CellSize needs the final count.
 */
#include "game/scenes/CellGrid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

engine::Vec2 CellGrid::CellSize(int count, engine::Vec2 area) const {
    const int perRow = std::max(1, columns);
    // Rounds up: 7 cells at 3 per row give (7 + 2) / 3 = 3 rows. An empty grid counts as one row,
    // which avoids dividing by zero.
    const int rows = std::max(1, (count + perRow - 1) / perRow);
    const float width = (area.x - (perRow - 1) * spacing.x) / perRow;
    const float height = (area.y - (rows - 1) * spacing.y) / rows;
    return {std::max(0.0f, width), std::clamp(height, 0.0f, maxCellHeight)};
}

void CellGrid::LateUpdate() {
    std::vector<engine::GameObject*> cells;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        engine::GameObject& cell = Owner().Child(i);
        if (cell.ActiveSelf() && !cell.IsDestroyRequested()) cells.push_back(&cell);
    }
    const int count = static_cast<int>(cells.size());
    const int perRow = std::max(1, columns);
    const engine::Vec2 size = CellSize(count, Owner().transform.Size());
    for (int placed = 0; placed < count; ++placed) {
        const int row = placed / perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        const float rowWidth = inRow * size.x + (inRow - 1) * spacing.x;
        engine::Transform& transform = cells[placed]->transform;
        transform.anchorMin = transform.anchorMax = {0.5f, 0};
        transform.pivot = {0.5f, 0};
        transform.SetSize(size);
        // Measured from the grid's middle: two 100-wide cells with a gap of 24 make a row of 224
        // and sit at -62 and 62.
        transform.localPosition = {-rowWidth / 2 + size.x / 2 + (placed % perRow) * (size.x + spacing.x),
                                   row * (size.y + spacing.y), 0};
    }
}
