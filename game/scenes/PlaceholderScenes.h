#pragma once

#include <string>

namespace engine {
class Scene;
}

// The machine scenes until they are built: each shows its name over its
// theme's backdrop, a shop button (OpenShop) and ReturnToLobby, which goes
// back to the lobby.
class PlaceholderScenes {
public:
    static void BuildMachine(engine::Scene& scene, const std::string& name);
};
