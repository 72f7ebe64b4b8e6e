#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

// Lays its children out in rows of `constraintCount` cells from the top
// left, `spacing` apart.
class GridLayoutGroup : public engine::Component {
public:
    engine::Vec2 cellSize{100, 100};
    engine::Vec2 spacing;
    int constraintCount = 1;  // the fixed number of columns

    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
};
