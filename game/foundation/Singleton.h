#pragma once

#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "game/foundation/SingletonLookup.h"

// A component of which its scene carries one: Instance() finds it and lives
// as long as the scene. Nothing is created on demand; a scene whose code
// reaches a Singleton must carry it. Base is the component class the
// singleton extends (a plain Component unless a shared base is needed).
template <typename T, typename Base = engine::Component>
class Singleton : public Base {
public:
    static T* Instance() { return FindSingleton(instance, _lock); }

protected:
    // The creation step: a newer copy replaces the object marked as the
    // singleton before it. Derived classes that add their own call this first.
    void Awake() override {
        if (T* current = Instance()) {
            const std::string marked = engine::TypeName(typeid(*current)) + " [Singlton]";
            if (engine::GameObject* old = engine::GameObject::Find(marked)) engine::GameObject::Destroy(*old);
        }
        this->Owner().SetName(this->Owner().Name() + " [Singlton]");
    }

private:
    static inline engine::Ref<T> instance;
    static inline std::mutex _lock;
};
