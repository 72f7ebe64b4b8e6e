/*
 * Records the popup class of each template path at registration, then uses that record to pick a
 * template by class and instantiate it under a parent. A popup must be registered before Create
 * can find it.
 */
#include "game/ui/PopupTemplates.h"

#include <map>

#include "game/ui/Popup.h"

namespace {

// Popup class of each registered path; the same for every engine of the run.
std::map<std::string, std::type_index, std::less<>>& TypesByPath() {
    // Made on the first call, so it exists whichever code registers first.
    static std::map<std::string, std::type_index, std::less<>> types;
    return types;
}

}  // namespace

void PopupTemplates::Register(engine::Resources& resources, const std::string& name, std::type_index type,
                              std::function<void(engine::GameObject&)> build) {
    const std::string path = std::string(FOLDER) + "/" + name;
    // Registering a path again replaces its class.
    TypesByPath().insert_or_assign(path, type);
    resources.Register(path, [build = std::move(build)](engine::GameObject& root) {
        build(root);
        root.SetActive(false);
    });
}

Popup* PopupTemplates::Create(const engine::Resources& resources, std::type_index type, engine::GameObject& parent) {
    for (const engine::Template* popupTemplate : resources.LoadAll(FOLDER)) {
        const auto found = TypesByPath().find(popupTemplate->path);
        // Class identity is compared exactly, so a template registered for a derived class does
        // not match its base.
        if (found == TypesByPath().end() || found->second != type) continue;
        engine::GameObject& created = engine::Resources::Instantiate(*popupTemplate, &parent);
        return created.GetComponent<Popup>();
    }
    return nullptr;
}
