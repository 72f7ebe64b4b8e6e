#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

// Base of the full-screen windows (shop, profile, options, server switcher).
// While any window is open the game's time scale is 0: reels, scaled tweens
// and timed waits stand still.
class BaseWindow : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;

    // Windows open at this moment in the whole program; never below 0.
    static int OpenCurrently() { return _openCurrently; }
    // Clamps at 0 and pauses game time while the count is not 0.
    static void SetOpenCurrently(int value);

    bool IsShow() const;

    // Opening a window that is open closes it first, so it is counted once.
    virtual void Open();
    virtual void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline int _openCurrently = 0;

    // Whether this window holds one of the counted openings: a window that
    // was never opened gives nothing back when it closes or goes.
    bool _counted = false;
    engine::Event<>::Id _closeSubscription = 0;
};
