#pragma once

#include <string>
#include <vector>

#include "game/scenes/SceneOptions.h"

namespace engine {
class Scene;
}

// "StartScene": the background with the logo, the loading bar, the terms
// window and the loader that runs the start-up.
class StartSceneBuilder {
public:
    static constexpr const char* NAME = "StartScene";

    // The service templates the loader creates, one per frame, in this order.
    static std::vector<std::string> ServiceTemplates();

    static void Build(engine::Scene& scene, const SceneOptions& options);
};
