#pragma once

#include "game/foundation/Singleton.h"
#include "game/ui/UIRoot.h"

// A scene's UI root of class T (InitUI, LobbyUI, UIInGame): the scene
// singleton of T with everything a UI root does.
template <typename T>
class BaseUI : public Singleton<T, UIRoot> {
protected:
    void Awake() override {
        Singleton<T, UIRoot>::Awake();
        UIRoot::Awake();
    }
};
