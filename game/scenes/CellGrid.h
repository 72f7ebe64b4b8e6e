#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

// Lays its active children out in rows of `columns` cells, top left first,
// each frame (cells come and go with the shop's rebuilds).
class CellGrid : public engine::Component {
public:
    int columns = 2;
    engine::Vec2 cellSize{460, 300};
    engine::Vec2 spacing{30, 30};

protected:
    void LateUpdate() override;
};
