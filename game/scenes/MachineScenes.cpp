/*
 * Keeps one table of the built machines and looks a machine up in it by exact scene name. The
 * table is made on the first call to All and never changed, so the entry pointers that Find
 * returns stay valid until the program ends.
 */
#include "game/scenes/MachineScenes.h"

#include <algorithm>

#include "game/slots/themes/africa/AfricaScene.h"
#include "game/slots/themes/carnival/CarnivalScene.h"
#include "game/slots/themes/heaven_and_hell/HeavenAndHellScene.h"
#include "game/slots/themes/sisters/SistersScene.h"
#include "game/slots/themes/vikings/VikingsScene.h"

const std::vector<MachineScenes::Entry>& MachineScenes::All() {
    static const std::vector<Entry> machines{
        {AfricaScene::NAME, &AfricaScene::Build, &AfricaScene::RegisterTemplates},
        {VikingsScene::NAME, &VikingsScene::Build, &VikingsScene::RegisterTemplates},
        {SistersScene::NAME, &SistersScene::Build, &SistersScene::RegisterTemplates},
        {CarnivalScene::NAME, &CarnivalScene::Build, &CarnivalScene::RegisterTemplates},
        {HeavenAndHellScene::NAME, &HeavenAndHellScene::Build, &HeavenAndHellScene::RegisterTemplates},
    };
    return machines;
}

const MachineScenes::Entry* MachineScenes::Find(std::string_view name) {
    const std::vector<Entry>& machines = All();
    const auto found =
        std::find_if(machines.begin(), machines.end(), [name](const Entry& entry) { return entry.name == name; });
    // Points at the table's own entry, not a copy; null means that no listed machine has exactly
    // this name.
    return found == machines.end() ? nullptr : &*found;
}
