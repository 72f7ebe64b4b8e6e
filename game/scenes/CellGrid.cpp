#include "game/scenes/CellGrid.h"

#include "engine/core/GameObject.h"

void CellGrid::LateUpdate() {
    int placed = 0;
    const float rowWidth = columns * cellSize.x + (columns - 1) * spacing.x;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        engine::GameObject& cell = Owner().Child(i);
        if (!cell.ActiveSelf() || cell.IsDestroyRequested()) continue;
        const int column = placed % columns;
        const int row = placed / columns;
        cell.transform.anchorMin = cell.transform.anchorMax = {0.5f, 0};
        cell.transform.pivot = {0.5f, 0};
        cell.transform.SetSize(cellSize);
        cell.transform.localPosition = {-rowWidth / 2 + cellSize.x / 2 + column * (cellSize.x + spacing.x),
                                        row * (cellSize.y + spacing.y), 0};
        ++placed;
    }
}
