#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

// A component created on first use when no loaded scene carries one; a
// created one survives scene loads and so lives for the whole run.
template <typename T>
class MonoSinglton : public engine::Component {
public:
    static T* Instance() {
        if (instance) return instance.Get();
        instance = engine::Engine::Current().Scenes().template FindObjectOfType<T>();
        if (!instance) instance = CreateInstance();
        if (!instance) {
            engine::Log::Error("An instance of " + engine::TypeName<T>() + " is not found or can't be created !!!");
            return nullptr;
        }
        instance->Owner().SetName("[Mono]" + engine::TypeName(typeid(*instance.Get())));
        return instance.Get();
    }

    // Forgets the stored instance; the object itself is left alone.
    static void Delete() {
        instance.Reset();
        engine::Log::Debug("MonoSinglton deleted: " + engine::TypeName<T>());
    }

private:
    static T* CreateInstance() {
        engine::GameObject& object =
            engine::Engine::Current().Scenes().ActiveScene().CreateObject(engine::TypeName<T>());
        T& created = object.AddComponent<T>();
        engine::GameObject::DontDestroyOnLoad(object);
        engine::Log::Warning("No instance of " + engine::TypeName<T>() + " add new on scene!");
        return &created;
    }

    static inline engine::Ref<T> instance;
};
