#pragma once

namespace engine {
class GameObject;
}
class BaseWindow;

// The options window with its rate-us popup, laid out over a screen root.
class OptionsTemplates {
public:
    static BaseWindow& BuildOptionsWindow(engine::GameObject& parent);
};
