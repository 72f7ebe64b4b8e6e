/*
 * Compares the viewport's place with the grid's rows on each late update and switches rows on or
 * off to match. InView turns the viewport's rect into a range of rows, and Refresh applies it
 * through SetRows. The range last applied is remembered, so a small scroll touches few rows.
 * Ranges include their first row and exclude their end.
 */
#include "game/ui/widgets/VisibleRows.h"

#include <algorithm>
#include <cmath>

#include "game/ui/widgets/GridLayoutGroup.h"

void VisibleRows::Refresh() {
    const GridLayoutGroup* grid = Owner().GetComponent<GridLayoutGroup>();
    if (!grid) return;
    const std::size_t columns = static_cast<std::size_t>(std::max(1, grid->constraintCount));
    const std::size_t children = Owner().ChildCount();
    const std::size_t rowCount = (children + columns - 1) / columns;
    const Rows wanted = InView(*grid, rowCount);
    // The remembered range can't be relied on at first or once the child count has changed, so
    // every row is set.
    if (!_applied || children != _children) {
        SetRows(0, wanted.first, columns, false);
        SetRows(wanted.first, wanted.end, columns, true);
        SetRows(wanted.end, rowCount, columns, false);
    } else {
        // Only the rows that came into view or left it change.
        SetRows(_first, std::min(_end, wanted.first), columns, false);
        // Going from rows 2..6 to 4..8, the call above turns off 2..4, this one gets 8..6 and the
        // next 4..2, both empty, and the last turns on 6..8. Rows in both ranges are left alone.
        SetRows(std::max(_first, wanted.end), _end, columns, false);
        SetRows(wanted.first, std::min(wanted.end, _first), columns, true);
        SetRows(std::max(wanted.first, _end), wanted.end, columns, true);
    }
    _first = wanted.first;
    _end = wanted.end;
    _children = children;
    _applied = true;
}

VisibleRows::Rows VisibleRows::InView(const GridLayoutGroup& grid, std::size_t rowCount) const {
    if (!viewport) return {0, rowCount};
    const engine::Rect view = viewport->transform.LocalRect();
    engine::Vec2 top, bottom;
    // Both corners are brought into the grid's own space, so scrolling and scaling are accounted
    // for; if either can't be converted, every row is shown.
    if (!OwnerTransform().WorldToLocal(viewport->transform.LocalToWorld(view.min), top) ||
        !OwnerTransform().WorldToLocal(viewport->transform.LocalToWorld(view.Max()), bottom))
        return {0, rowCount};
    const float origin = OwnerTransform().LocalRect().min.y;
    const float stride = grid.cellSize.y + grid.spacing.y;
    // Guards the divisions below against rows that take up no height.
    if (stride <= 0) return {0, rowCount};
    // One row of margin either side: a row half in view is drawn whole.
    const float from = std::floor((top.y - origin) / stride) - 1;
    // The 2 is one row of margin and one because the end is exclusive. With a stride of 110 and a
    // view from 250 to 1000, from is 2 - 1 = 1 and to is 9 + 2 = 11, so rows 1 to 10 are active.
    const float to = std::floor((bottom.y - origin) / stride) + 2;
    const auto clampRow = [rowCount](float row) {
        // Clamped while still a float, because converting a negative float to an unsigned type is
        // undefined.
        return static_cast<std::size_t>(std::clamp(row, 0.0f, static_cast<float>(rowCount)));
    };
    return {clampRow(from), std::max(clampRow(from), clampRow(to))};
}

void VisibleRows::SetRows(std::size_t first, std::size_t end, std::size_t columns, bool active) {
    const std::size_t children = Owner().ChildCount();
    // The last row may be partly filled, so the child count also bounds the loop.
    for (std::size_t child = first * columns; child < std::min(end * columns, children); ++child) {
        engine::GameObject& row = Owner().Child(child);
        if (row.ActiveSelf() != active) row.SetActive(active);
    }
}
