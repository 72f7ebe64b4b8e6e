#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

// Removes its object `_lifeTime` seconds after it starts.
class DestroyOverTime : public engine::Component {
public:
    explicit DestroyOverTime(float lifeTime) : _lifeTime(lifeTime) {}

    void Kill();

protected:
    void Start() override;

private:
    engine::Routine KillLater();

    float _lifeTime;
};
