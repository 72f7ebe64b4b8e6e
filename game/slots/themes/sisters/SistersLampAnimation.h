#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The Sisters' lamps: a win lights the server's count of them for a while,
// and when all five are lit their lights fly together to one place.
class SistersLampAnimation : public engine::Component {
public:
    // The lamps' lights, each shown while its lamp is lit.
    std::vector<engine::Ref<engine::GameObject>> winterLineLight;
    engine::Ref<engine::GameObject> _fiveEndPosition;

    void Start() override;
    void ShowLamps(int count);

    bool Moved() const { return _moved; }
    int LitCount() const;

private:
    void PutBack();

    bool _moved = false;
    std::vector<engine::Vec3> _startPositions;
};
