/*
 * Hands notifications to the game's handlers, holding back those that come before EndInit. The
 * handlers should be set before EndInit, as it delivers the waiting ones in order of arrival.
 */
#include "platform/push/LocalPushService.h"

namespace platform {

std::optional<PushNotification> LocalPushService::Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const std::size_t bar = text.find('|');
    // Only the first bar splits: "A|B|C" gives title "A" and body "B|C".
    if (bar == std::string::npos) return PushNotification{{}, text};
    return PushNotification{text.substr(0, bar), text.substr(bar + 1)};
}

void LocalPushService::EndInit() {
    _initialized = true;
    while (!_waiting.empty()) {
        auto [notification, opened] = std::move(_waiting.front());
        // Removed before the handler runs, so the handler can safely call back into the service.
        _waiting.pop_front();
        Hand(notification, opened);
    }
}

void LocalPushService::Deliver(const PushNotification& notification, bool opened) {
    if (_initialized) {
        Hand(notification, opened);
    } else {
        // A 33rd early notification pushes out the first.
        if (_waiting.size() >= MAX_WAITING) _waiting.pop_front();
        _waiting.emplace_back(notification, opened);
    }
}

void LocalPushService::Hand(const PushNotification& notification, bool opened) {
    const Handler& handler = opened ? _opened : _received;
    // With no handler set, the notification is dropped.
    if (handler) handler(notification);
}

}  // namespace platform
