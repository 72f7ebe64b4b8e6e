#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A template: builds a copy of itself into the object it is given (the new
// object is already named after the template and parented).
struct Template {
    std::string path;
    std::function<void(GameObject& root)> build;
};

// Templates registered under resource paths such as "UI/Popups/Reward" or
// "Cards/Ace". Loading finds a template; Instantiate builds a live copy, whose
// components wake only once the whole copy is built, so an Awake can rely on
// the template's other components and children.
class Resources {
public:
    void Register(std::string path, std::function<void(GameObject& root)> build);
    bool Exists(std::string_view path) const;

    // The template at that path, or nullptr (logged) when there is none.
    const Template* Load(std::string_view path) const;
    // Every template directly or indirectly under a folder, in path order.
    std::vector<const Template*> LoadAll(std::string_view folder) const;

    // A new copy under parent (or at the root of the active scene); nullptr
    // (logged) when there is no template at that path.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr) const;
    static GameObject& Instantiate(const Template& source, GameObject* parent = nullptr);

private:
    std::map<std::string, Template, std::less<>> _templates;
};

}  // namespace engine
