#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GridLayoutGroup;

// A grid that sizes its own height to its rows.
class ContentSizeMultiple : public engine::Component {
public:
    engine::Ref<GridLayoutGroup> group;

    // Rows: the children over the grid's fixed column count, rounded up.
    int yChildCount();
    // The height of the rows (child r's height, plus the vertical spacing, for
    // row r); `reduce` takes one unit off, for a child being removed.
    void UpdateSize(bool reduce);

protected:
    void Start() override { UpdateSize(false); }

private:
    GridLayoutGroup* Group();
};
