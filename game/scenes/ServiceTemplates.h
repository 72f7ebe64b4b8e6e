#pragma once

namespace engine {
class Resources;
}

// The templates of the long-lived service objects that the start-up creates
// under its loader: the scene controller with its loading screen.
class ServiceTemplates {
public:
    static constexpr const char* SCENE_CONTROLLER = "Services/SceneController";

    static void Register(engine::Resources& resources);
};
