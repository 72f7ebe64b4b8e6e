#pragma once

#include <memory>
#include <string>

#include "game/foundation/MonoSinglton.h"
#include "platform/push/PushService.h"

// Registers the game with the push-notification service once, when it
// starts; the game answers notifications only by logging them.
class PushStarter : public MonoSinglton<PushStarter> {
public:
    // The service and the app id every starter made from now on uses.
    static void Configure(std::shared_ptr<platform::PushService> service, std::string appId);
    static platform::PushService* Service() { return _service.get(); }

    std::string appID;

    static void HandleNotificationReceived(const platform::PushNotification& notification);
    static void HandleNotificationOpened(const platform::PushNotification& notification);

protected:
    void Awake() override { appID = _appId; }
    void Start() override;

private:
    static inline std::shared_ptr<platform::PushService> _service;
    static inline std::string _appId;
};
