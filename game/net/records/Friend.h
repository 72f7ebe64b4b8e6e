#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

// A friend from the social network; never sent to the server. The picture
// arrives after the friend itself and is null until then.
struct Friend {
    std::string Id;
    std::string Name;
    std::shared_ptr<const engine::Sprite> Avatar;
};
