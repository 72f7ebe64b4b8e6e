#pragma once

#include "engine/core/Component.h"
#include "game/startup/IMachineSetup.h"

// Stands in for a machine's slot controller until the machine is built: its
// set-up takes SETUP_SECONDS of real time, so the loading screen fills.
class MachinePlaceholder : public engine::Component, public IMachineSetup {
public:
    static constexpr float SETUP_SECONDS = 0.5f;

    float SetupProgress() const override { return _elapsed / SETUP_SECONDS; }

protected:
    void Update() override;

private:
    float _elapsed = 0;
};
