#pragma once

#include <cstdint>

#include "server/core/ServerSettings.h"
#include "server/storage/Account.h"

namespace slotserver {

// A fresh device account with the settings' starting economy; its first
// timed reward is due at once.
Account NewAccount(const ServerSettings& settings, int64_t now);

}  // namespace slotserver
