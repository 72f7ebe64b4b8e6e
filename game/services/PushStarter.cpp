/*
 * Hands the app id and two logging handlers to the push service. Configure has to run before a
 * starter's Awake, which copies the shared app id into the instance; Start then uses that copy.
 */
#include "game/services/PushStarter.h"

#include "engine/log/Log.h"

void PushStarter::Configure(std::shared_ptr<platform::PushService> service, std::string appId) {
    _service = std::move(service);
    _appId = std::move(appId);
}

void PushStarter::Start() {
    if (!_service) {
        engine::Log::Warning("PushStarter: no push service");
        return;
    }
    // The handlers are registered between BeginInit and EndInit, so they are in place when setup
    // closes.
    _service->BeginInit(appID);
    _service->SetReceivedHandler(&HandleNotificationReceived);
    _service->SetOpenedHandler(&HandleNotificationOpened);
    _service->EndInit();
    _service->SetInFocusDisplay(platform::InFocusDisplay::Notification);
}

void PushStarter::HandleNotificationReceived(const platform::PushNotification& notification) {
    engine::Log::Info("Push notification received: " + notification.body);
}

void PushStarter::HandleNotificationOpened(const platform::PushNotification& notification) {
    engine::Log::Info("Push notification opened: " + notification.body);
}
