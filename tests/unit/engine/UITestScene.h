#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"

namespace uitest {

// A scene of screen boxes for UI tests: every box is placed by its top-left
// corner relative to its parent's top-left, so rects read as screen rects.
class UIScene {
public:
    engine::TestDriver driver;

    engine::Scene& GetScene() { return driver.GetEngine().Scenes().ActiveScene(); }

    engine::GameObject& Object(const std::string& name, engine::Rect rect, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = parent ? parent->CreateChild(name) : GetScene().CreateObject(name);
        object.transform.SetAnchors({0, 0});
        object.transform.pivot = {0, 0};
        object.transform.localPosition = {rect.min.x, rect.min.y, 0};
        object.transform.SetSize(rect.size);
        return object;
    }

    // A box that takes pointer hits.
    engine::GameObject& Box(const std::string& name, engine::Rect rect, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = Object(name, rect, parent);
        object.AddComponent<engine::Graphic>();
        return object;
    }
};

}  // namespace uitest
