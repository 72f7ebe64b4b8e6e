#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The overlay shown while the game waits for the server: drawn above every
// other popup of its root, its spinner turning once a second clockwise, in
// real time, so it turns while windows hold the game paused.
class PleaseWait : public engine::Component {
public:
    static constexpr float DEGREES_PER_SECOND = 360;

    engine::Ref<engine::GameObject> Spiner;

protected:
    void OnEnable() override { Owner().SetAsLastSibling(); }
    void Update() override;
};
