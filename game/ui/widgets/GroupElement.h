#pragma once

#include "engine/core/Component.h"

class ContentSize;

// On each child of a self-sizing list: tells the nearest list above it (or on
// it) when it arrives and when it goes.
class GroupElement : public engine::Component {
public:
    // For a child whose size was changed in place.
    void OnValuesChanged();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Tell(void (ContentSize::*resizeList)(), bool reduceGrid);
};
