#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/net/records/SlotsType.h"
#include "game/scenes/PlaceholderScenes.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/scenes/StartSceneBuilder.h"
#include "game/scenes/UITemplates.h"
#include "game/startup/SceneController.h"

void GameScenes::Register(engine::Engine& engine, const SceneOptions& options) {
    ServiceTemplates::Register(engine.GetResources());
    UITemplates::Register(engine.GetResources());
    engine::SceneManager& scenes = engine.Scenes();
    scenes.Register(StartSceneBuilder::NAME,
                    [options](engine::Scene& scene) { StartSceneBuilder::Build(scene, options); });
    scenes.Register(SceneController::LOBBY, &PlaceholderScenes::BuildLobby);
    for (const SlotsType type : SlotsTypes::ALL) {
        const std::string name(SlotsTypes::Name(type));
        scenes.Register(name, [name](engine::Scene& scene) { PlaceholderScenes::BuildMachine(scene, name); });
    }
}
