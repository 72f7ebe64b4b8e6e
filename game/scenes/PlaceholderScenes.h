#pragma once

#include <string>

namespace engine {
class Scene;
}

// The lobby and the machine scenes until they are built: each shows its
// name over its theme's backdrop, a shop button (OpenShop) and one more.
// The machine's button
// (ReturnToLobby) goes back to the lobby; the lobby's (OpenSlot) opens the
// machine played last, or Africa.
class PlaceholderScenes {
public:
    static void BuildLobby(engine::Scene& scene);
    static void BuildMachine(engine::Scene& scene, const std::string& name);
};
