/*
 * Hands the game's templates to the engine's resources and its scenes to the scene manager, as
 * functions that build a scene when called. Machine scenes are driven by the list of slot kinds,
 * so each kind is registered under its name even when it has no builder of its own.
 */
#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/net/records/SlotsType.h"
#include "game/scenes/LobbySceneBuilder.h"
#include "game/scenes/LobbyTemplates.h"
#include "game/scenes/MachineScenes.h"
#include "game/scenes/PlaceholderScenes.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/scenes/SocialTemplates.h"
#include "game/scenes/StartSceneBuilder.h"
#include "game/scenes/UITemplates.h"
#include "game/startup/SceneController.h"

void GameScenes::Register(engine::Engine& engine, const SceneOptions& options) {
    ServiceTemplates::Register(engine.GetResources());
    UITemplates::Register(engine.GetResources());
    LobbyTemplates::Register(engine.GetResources());
    SocialTemplates::Register(engine.GetResources());
    for (const MachineScenes::Entry& machine : MachineScenes::All()) machine.registerTemplates(engine.GetResources());
    engine::SceneManager& scenes = engine.Scenes();
    // Captures a copy of the options, since the reference need not outlive this call.
    scenes.Register(StartSceneBuilder::NAME,
                    [options](engine::Scene& scene) { StartSceneBuilder::Build(scene, options); });
    scenes.Register(SceneController::LOBBY, &LobbySceneBuilder::Build);
    for (const SlotsType type : SlotsTypes::ALL) {
        const std::string name(SlotsTypes::Name(type));
        if (const MachineScenes::Entry* machine = MachineScenes::Find(name)) {
            scenes.Register(name, machine->build);
        } else {
            // The name is captured by value because the loop's string is gone once this pass ends.
            scenes.Register(name, [name](engine::Scene& scene) { PlaceholderScenes::BuildMachine(scene, name); });
        }
    }
}
