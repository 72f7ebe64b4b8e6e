#pragma once

#include "engine/core/Component.h"

// Stacks its children from the top of its rect down, each at its own
// height, `spacing` apart, inside the top and bottom padding.
class VerticalLayoutGroup : public engine::Component {
public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
};
