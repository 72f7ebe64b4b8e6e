#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "platform/push/PushService.h"

namespace platform {

// Push notifications sent on this machine: Deliver brings one to the game as
// the service would (received, or opened by the player from the
// notification area). What comes before the initialisation has ended waits
// for it, as a notification that launched the program does.
class LocalPushService final : public PushService {
public:
    static constexpr std::size_t MAX_WAITING = 32;  // the oldest go first

    // "TITLE|BODY" (a text without '|' is a body alone); none for an empty text.
    static std::optional<PushNotification> Parse(const std::string& text);

    void BeginInit(const std::string& appId) override { _appId = appId; }
    void SetReceivedHandler(Handler handler) override { _received = std::move(handler); }
    void SetOpenedHandler(Handler handler) override { _opened = std::move(handler); }
    void EndInit() override;
    void SetInFocusDisplay(InFocusDisplay display) override { _display = display; }

    void Deliver(const PushNotification& notification, bool opened);

    const std::string& AppId() const { return _appId; }
    InFocusDisplay Display() const { return _display; }

private:
    void Hand(const PushNotification& notification, bool opened);

    std::string _appId;
    Handler _received;
    Handler _opened;
    bool _initialized = false;
    InFocusDisplay _display = InFocusDisplay::InAppAlert;
    std::deque<std::pair<PushNotification, bool>> _waiting;
};

}  // namespace platform
