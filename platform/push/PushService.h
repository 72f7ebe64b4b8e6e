#pragma once

#include <functional>
#include <string>

#include "platform/push/PushNotification.h"

namespace platform {

// How a notification that arrives while the game is in front is shown.
enum class InFocusDisplay { None, InAppAlert, Notification };

// A push-notification service's client: initialised once, between
// BeginInit and EndInit, with the handlers of the notifications it brings.
class PushService {
public:
    using Handler = std::function<void(const PushNotification&)>;

    virtual ~PushService() = default;

    virtual void BeginInit(const std::string& appId) = 0;
    virtual void SetReceivedHandler(Handler handler) = 0;
    virtual void SetOpenedHandler(Handler handler) = 0;
    virtual void EndInit() = 0;
    virtual void SetInFocusDisplay(InFocusDisplay display) = 0;
};

}  // namespace platform
