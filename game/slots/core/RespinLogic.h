#pragma once

#include "engine/core/Component.h"

// One respin feature of a machine: shown when the server announces respins,
// one step per respin, hidden when they end or a bonus game opens.
class RespinLogic : public engine::Component {
public:
    bool active = false;
    int moveIndex = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void MoveStep() = 0;
    // Gone at once, without its fade (a bonus game opens, a new spin starts).
    virtual void InstaHide() { Hide(); }
    // No animation of the feature under way; the machine rests only then.
    virtual bool AtRest() const { return true; }
};
