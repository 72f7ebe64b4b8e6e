#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/core/Clock.h"

namespace slotserver {

// How many new device accounts one source address may make in a minute: the
// client credentials are public, so without it one client can make accounts
// as fast as the database writes them. Counts per address in fixed minutes
// of the server's clock, an IPv6 address by its /64 (what one host is given);
// thread-safe.
class AccountCreationLimit {
public:
    static constexpr int64_t WINDOW_SECONDS = 60;
    // Addresses remembered at once; a flood from more addresses than this in
    // one minute is refused for new addresses until the minute ends.
    static constexpr std::size_t MAX_ADDRESSES = 65536;

    AccountCreationLimit(int perMinute, const Clock& clock) : _perMinute(perMinute), _clock(clock) {}

    // Counts one account for `address`; 0 when it may be made, otherwise the
    // seconds until it may try again (and nothing counted).
    int64_t Take(const std::string& address);

private:
    struct Window {
        int64_t start = 0;
        int made = 0;
    };

    // The part of an address that one source holds: an IPv6 address's /64 (an
    // IPv4 address, mapped or not, whole).
    static std::string SourceOf(const std::string& address);
    // Drops the minutes that have ended; scans only once the oldest has.
    void ForgetEnded(int64_t now);

    const int _perMinute;
    const Clock& _clock;
    std::mutex _mutex;
    std::unordered_map<std::string, Window> _windows;
    // No window starts before this, so no minute ends before it does.
    int64_t _oldestStart = 0;
};

}  // namespace slotserver
