#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace slotserver {

class Database;

class AdminError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The operators' commands, working on the database directly (the server may
// be running: each is one transaction). Failures are AdminError.
class AdminCommands {
public:
    explicit AdminCommands(Database& db) : _db(db) {}

    // An account id in decimal, or "latest" for the account created last.
    int64_t ResolvePlayer(const std::string& player);
    void SetBalance(int64_t accountId, int64_t coins);
    void SetGems(int64_t accountId, int64_t gems);
    // Sets the level and the experience at which it begins.
    void SetLevel(int64_t accountId, int level);
    // Sets the experience and the level it makes.
    void SetExperience(int64_t accountId, int64_t experience);
    void SetVip(int64_t accountId, bool vip);
    // Makes the account's timed reward due `seconds` after `now` (0: at once).
    void SetTimedReward(int64_t accountId, int64_t seconds, int64_t now);
    // The account's next standard spin on the machine of kind `machineType`
    // ("AFRICA") produces `feature`, one the machine offers (math::FeaturesOf: "free-spins", "respin",
    // "bonus", "big-win", "sister-reveal", ...).
    void Force(int64_t accountId, const std::string& machineType, const std::string& feature);
    // The account and its machines as indented JSON.
    std::string Show(int64_t accountId);

private:
    Database& _db;
};

}  // namespace slotserver
