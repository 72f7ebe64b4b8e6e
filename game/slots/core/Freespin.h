#pragma once

#include <functional>

#include "engine/core/Component.h"

// A machine's free-spin announcement.
class Freespin : public engine::Component {
public:
    std::function<void()> OnShow;
    std::function<void()> OnClose;

    // Runs OnShow and reports the free spins; machines add their popup.
    virtual void ShowFreespin();
};
