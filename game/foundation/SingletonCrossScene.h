#pragma once

#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "game/foundation/SingletonLookup.h"

// A component that survives scene loads; when a scene that carries another
// copy is loaded, the newly loaded copy takes over and the older one goes.
template <typename T>
class SingletonCrossScene : public engine::Component {
public:
    static T* Instance() { return FindSingleton(instance, _lock); }

protected:
    // The creation step; derived classes that add their own call this first.
    void Awake() override {
        T* current = Instance();
        const std::string className = engine::TypeName(current ? typeid(*current) : typeid(*this));
        const std::string marked = className + " [CrossSceneSinglton]";
        if (current) {
            if (engine::GameObject* older = engine::GameObject::Find(marked)) engine::GameObject::Destroy(*older);
        }
        Owner().SetName(marked);
        engine::GameObject::DontDestroyOnLoad(Owner());
    }

private:
    static inline engine::Ref<T> instance;
    static inline std::mutex _lock;
};
