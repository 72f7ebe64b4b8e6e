#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"

// One sector of a bonus wheel: its prize text and its mark picture.
struct BonusReelSector {
    engine::Ref<engine::GameObject> mark;
    engine::Ref<engine::Text> cost;
    int index = 0;
};
