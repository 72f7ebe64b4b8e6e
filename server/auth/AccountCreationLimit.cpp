#include "server/auth/AccountCreationLimit.h"

#include <algorithm>

namespace slotserver {

int64_t AccountCreationLimit::Take(const std::string& address) {
    const int64_t now = _clock.Now();
    const std::lock_guard lock(_mutex);
    if (_windows.size() >= MAX_ADDRESSES && !_windows.contains(address)) ForgetEnded(now);
    auto found = _windows.find(address);
    if (found == _windows.end()) {
        if (_windows.size() >= MAX_ADDRESSES) return WINDOW_SECONDS;
        found = _windows.emplace(address, Window{now, 0}).first;
    }
    Window& window = found->second;
    if (now >= window.start + WINDOW_SECONDS || now < window.start) window = {now, 0};
    if (window.made >= _perMinute) return std::max<int64_t>(1, window.start + WINDOW_SECONDS - now);
    ++window.made;
    return 0;
}

void AccountCreationLimit::ForgetEnded(int64_t now) {
    std::erase_if(_windows, [now](const auto& entry) { return now >= entry.second.start + WINDOW_SECONDS; });
}

}  // namespace slotserver
