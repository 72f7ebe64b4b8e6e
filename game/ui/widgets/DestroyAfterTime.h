#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

// Removes its object LIFE_SECONDS after each time it is enabled.
class DestroyAfterTime : public engine::Component {
public:
    static constexpr float LIFE_SECONDS = 2.5f;

protected:
    void OnEnable() override;

private:
    engine::Routine RemoveLater();
};
