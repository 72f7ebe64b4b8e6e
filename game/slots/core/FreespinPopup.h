#pragma once

#include "game/slots/core/Freespin.h"

// Announces a machine's free spins with the free-spin popup.
class FreespinPopup : public Freespin {
public:
    void ShowFreespin() override;
};
