#pragma once

#include "game/slots/core/Freespin.h"

// Free spins announced with the machine's free-spin popup, whose end slides
// the free-spin reels in.
class FreespinPopup : public Freespin {
public:
    void ShowFreespin() override;
};
