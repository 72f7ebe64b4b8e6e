#pragma once

#include "game/slots/core/Freespin.h"

// Announces the Vikings free spins with the free-spin popup.
class VikingsFreespin : public Freespin {
public:
    void ShowFreespin() override;
};
