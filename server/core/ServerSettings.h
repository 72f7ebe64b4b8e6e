#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/core/MachineEntry.h"
#include "server/core/ShopProduct.h"
#include "server/core/StorageSettings.h"

namespace slotserver {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server's settings (config/server.json). Every scalar has a default;
// the secrets have none, so a server never runs on a key nobody chose.
struct ServerSettings {
    std::string clientCredentials;  // the value after "Basic " that /auth/tokens accepts
    std::string storeReceiptSecret;  // HMAC key shared with the store stand-in
    std::string socialTokenSecret;  // HMAC key shared with the social stand-in
    int64_t workTokenSeconds = 3600;
    int64_t refreshTokenSeconds = 365 * 24 * 3600;
    int64_t timedRewardSeconds = 4 * 3600;
    int64_t timedRewardCoinsPerLevel = 50000;
    // Experience a standard spin adds per coin of its bet: at 600 and the
    // smallest bet a new player reaches the second machine's level in about
    // 30 spins and the fifth's in about 1 000 (docs/PROTOCOL.md).
    int64_t experiencePerCoin = 600;
    static constexpr int64_t MAX_EXPERIENCE_PER_COIN = 1000000;
    int64_t socialLinkCoins = 100000;  // granted once, when an account is first linked
    int64_t socialTokenSeconds = 60 * 24 * 3600;  // how long a social token is good after it was issued
    int64_t startingBalance = 100000;
    int64_t startingGems = 10;
    int startingLevel = 1;
    // New device accounts one source address may make with the client credentials in a minute; 429 beyond.
    int accountsPerAddressPerMinute = 30;
    // Connection limits; when absent, the server's own defaults (HttpLimits).
    std::optional<int> maxConnections;  // open at once; 503 and closed beyond
    std::optional<int64_t> maxBodyBytesInFlight;  // held by unfinished bodies of all connections
    std::optional<int> stopDrainSeconds;  // a stop waits this long for the requests in flight
    std::optional<int> queuedRequestsPerPlayer;  // waiting behind a player's running request; 429 beyond
    std::vector<MachineEntry> machines;
    std::vector<ShopProduct> shop;
    StorageSettings storage;

    static ServerSettings Load(const std::filesystem::path& file);
    static ServerSettings Parse(const std::string& jsonText);

    const MachineEntry* FindMachine(int id) const;
    const MachineEntry* FindMachineByType(const std::string& type) const;
    const ShopProduct* FindProduct(const std::string& id) const;
};

}  // namespace slotserver
