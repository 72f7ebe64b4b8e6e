#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

// Lays its active children out in rows of `columns` cells, from the top
// left, each frame (cells come and go with the shop's rebuilds). The cells
// share the width and the height of the grid's rect between them, so a few
// cells fill it as well as many, but grow no taller than maxCellHeight; a
// short last row is centred.
class CellGrid : public engine::Component {
public:
    int columns = 1;
    float maxCellHeight = 300;
    engine::Vec2 spacing{24, 24};

    // The size each of `count` cells gets in a rect of `area`.
    engine::Vec2 CellSize(int count, engine::Vec2 area) const;

protected:
    void LateUpdate() override;
};
