#pragma once

#include "server/ServerOptions.h"
#include "server/core/ServerSettings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFolders.h"

namespace testsupport {

// Tests and benchmarks make many accounts from one loopback address.
inline constexpr int UNLIMITED_ACCOUNTS_PER_MINUTE = 1 << 30;

// The development settings the repository ships, as the server reads them,
// but for any number of new accounts from one address.
slotserver::ServerSettings ShippedServerSettings();

// A server on the shipped machine models, keeping its database and its access
// log in `dir`.
slotserver::ServerOptions ServerOptionsIn(const TempFolder& dir);

}  // namespace testsupport
