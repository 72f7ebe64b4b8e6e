#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

class Popup;

// The popup templates under "UI/Popups", each registered with the class of
// the popup it builds, so the UI root can find a template by popup class
// without building one.
class PopupTemplates {
public:
    static constexpr const char* FOLDER = "UI/Popups";

    // Registers `build` under "UI/Popups/<name>"; the built root must carry a
    // T. The root is hidden once built: its caller shows it.
    template <typename T>
    static void Register(engine::Resources& resources, const std::string& name,
                         std::function<void(engine::GameObject&)> build) {
        Register(resources, name, typeid(T), std::move(build));
    }

    // A new copy under `parent` of the first template (in path order) whose
    // popup is exactly of `type`; nullptr when there is none.
    static Popup* Create(const engine::Resources& resources, std::type_index type, engine::GameObject& parent);

private:
    static void Register(engine::Resources& resources, const std::string& name, std::type_index type,
                         std::function<void(engine::GameObject&)> build);
};
