/*
 * Rations account creation per source with counters kept in one map under a mutex. Take reduces
 * the address to a key, then counts the attempt or returns the wait in seconds. An ended window
 * stays until its source asks again or a full map triggers a sweep.
 */
#include "server/auth/AccountCreationLimit.h"

#include <algorithm>
#include <array>

#include <arpa/inet.h>

namespace slotserver {

int64_t AccountCreationLimit::Take(const std::string& address) {
    const std::string source = SourceOf(address);
    const int64_t now = _clock.Now();
    const std::lock_guard lock(_mutex);
    if (_windows.size() >= MAX_ADDRESSES && !_windows.contains(source)) ForgetEnded(now);
    auto found = _windows.find(source);
    if (found == _windows.end()) {
        if (_windows.size() >= MAX_ADDRESSES) return WINDOW_SECONDS;
        if (_windows.empty()) _oldestStart = now;
        found = _windows.emplace(source, Window{now, 0}).first;
    }
    Window& window = found->second;
    // A clock set back before the window's start also opens a new one, or the wait could exceed
    // WINDOW_SECONDS. With start 100, now 159 is still inside and 160 begins afresh.
    if (now >= window.start + WINDOW_SECONDS || now < window.start) window = {now, 0};
    if (window.made >= _perMinute) return std::max<int64_t>(1, window.start + WINDOW_SECONDS - now);
    ++window.made;
    return 0;
}

std::string AccountCreationLimit::SourceOf(const std::string& address) {
    std::array<unsigned char, 16> bytes{};
    in6_addr parsed{};
    if (inet_pton(AF_INET6, address.c_str(), &parsed) != 1 || IN6_IS_ADDR_V4MAPPED(&parsed)) return address;
    std::copy_n(reinterpret_cast<const unsigned char*>(&parsed), bytes.size(), bytes.begin());
    // The first eight bytes are the /64 prefix; clearing the rest gives all its hosts one key.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
    return std::string(text.data()) + "/64";
}

void AccountCreationLimit::ForgetEnded(int64_t now) {
    if (now < _oldestStart + WINDOW_SECONDS && now >= _oldestStart) return;
    std::erase_if(_windows, [now](const auto& entry) { return now >= entry.second.start + WINDOW_SECONDS; });
    _oldestStart = now;
    for (const auto& entry : _windows) _oldestStart = std::min(_oldestStart, entry.second.start);
}

}  // namespace slotserver
