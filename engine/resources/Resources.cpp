/*
 * Keeps build functions in an ordered map keyed by path and runs them to make live objects. Lookup
 * by path goes through Load, which logs a miss, and the sorted keys let a folder query read one
 * contiguous range.
 */
#include "engine/resources/Resources.h"

#include "engine/core/ConstructionScope.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void Resources::Register(std::string path, std::function<void(GameObject& root)> build) {
    Template entry{path, std::move(build)};
    // Registering a path again replaces its template in place, so pointers handed out by Load stay
    // valid but see the new build function.
    _templates.insert_or_assign(std::move(path), std::move(entry));
}

bool Resources::Exists(std::string_view path) const { return _templates.find(path) != _templates.end(); }

const Template* Resources::Load(std::string_view path) const {
    auto found = _templates.find(path);
    if (found == _templates.end()) {
        Log::Error("Resources: no template at " + std::string(path));
        return nullptr;
    }
    return &found->second;
}

std::vector<const Template*> Resources::LoadAll(std::string_view folder) const {
    std::string prefix(folder);
    // The slash keeps siblings out: "UI" becomes "UI/", which matches "UI/Popups/Reward" but not
    // "UIKit/Button". An empty folder stays empty and matches every path.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<const Template*> found;
    for (auto it = _templates.lower_bound(prefix); it != _templates.end() && it->first.starts_with(prefix); ++it) {
        found.push_back(&it->second);
    }
    return found;
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) const {
    const Template* source = Load(path);
    return source ? &Instantiate(*source, parent) : nullptr;
}

GameObject& Resources::Instantiate(const Template& source, GameObject* parent) {
    const std::size_t slash = source.path.rfind('/');
    // "UI/Popups/Reward" has its last slash at index 9, so the object is named "Reward"; a path
    // without a slash is used whole.
    std::string name = slash == std::string::npos ? source.path : source.path.substr(slash + 1);
    // Opened before the root is created and closed on return, so creation and build both fall
    // inside it.
    ConstructionScope scope;
    GameObject& root = parent ? parent->CreateChild(std::move(name))
                              : Engine::Current().Scenes().ActiveScene().CreateObject(std::move(name));
    source.build(root);
    return root;
}

}  // namespace engine
