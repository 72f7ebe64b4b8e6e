#pragma once

#include "engine/core/Component.h"

// A machine's own work after each spin; the controller waits for Ready.
class SlotLogic : public engine::Component {
public:
    bool ready = false;
    bool Ready() const { return ready; }

    virtual void StartLogic() = 0;
    virtual void Hide() = 0;
    virtual void FastHide() = 0;
    virtual void SpecialLogic() = 0;
};
