#pragma once

#include <string>

// What the screens call a machine ("HEAVENHELL" is "Heaven & Hell").
class MachineTitles {
public:
    static std::string Of(const std::string& sceneName);
};
