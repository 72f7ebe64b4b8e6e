#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GridLayoutGroup;

// Keeps only the rows of a long grid that its viewport shows active (and
// one row either side), so that drawing, pointer tests and the rows' own
// components cost what is on screen, not what the list holds. The grid
// still lays out and sizes every child; a row coming into view wakes as it
// is shown.
class VisibleRows : public engine::Component {
public:
    // The rect the grid scrolls in (a masked viewport); without one every row shows.
    engine::Ref<engine::GameObject> viewport;

    // The first row and one past the last row active now.
    std::size_t FirstRow() const { return _first; }
    std::size_t EndRow() const { return _end; }
    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }

private:
    struct Rows {
        std::size_t first = 0;
        std::size_t end = 0;
    };
    Rows InView(const GridLayoutGroup& grid, std::size_t rowCount) const;
    void SetRows(std::size_t first, std::size_t end, std::size_t columns, bool active);

    std::size_t _first = 0;
    std::size_t _end = 0;
    // The child count of the last refresh: a change shows every row anew.
    std::size_t _children = 0;
    bool _applied = false;
};
