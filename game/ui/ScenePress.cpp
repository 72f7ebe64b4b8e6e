/*
 * Chooses between two GARequests calls by the name of the scene active at the moment of the press.
 */
#include "game/ui/ScenePress.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/services/GARequests.h"

void ReportScenePress(std::string_view buttonName) {
    if (engine::Engine::Current().Scenes().ActiveSceneName() == "Lobby") {
        GARequests::LobbyPress(buttonName);
    } else {
        GARequests::InteractSlots(buttonName);
    }
}
