#pragma once

#include "game/slots/core/Freespin.h"

// Announces Africa's free spins with the free-spin popup.
class AfricaFreespin : public Freespin {
public:
    void ShowFreespin() override;
};
