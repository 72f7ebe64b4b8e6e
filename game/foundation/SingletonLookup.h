#pragma once

#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"

// The lookup behind Singleton and SingletonCrossScene: the remembered
// component of class T, or else the first one the loaded scenes carry. Each
// class has its own lock around it. Nothing is created.
template <typename T>
T* FindSingleton(engine::Ref<T>& instance, std::mutex& lock) {
    std::scoped_lock guard(lock);
    if (!instance) instance = engine::Engine::Current().Scenes().template FindObjectOfType<T>();
    return instance.Get();
}
