/*
 * Carries a notification's two texts; Parse leaves the title empty when there is no bar.
 */
#pragma once

#include <string>

namespace platform {

struct PushNotification {
    std::string title;
    std::string body;
};

}  // namespace platform
