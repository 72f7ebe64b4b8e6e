#pragma once

#include "server/ServerOptions.h"
#include "server/core/ServerSettings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFolders.h"

namespace testsupport {

// The development settings the repository ships, as the server reads them.
slotserver::ServerSettings ShippedServerSettings();

// A server on the shipped machine models, keeping its database and its access
// log in `dir`.
slotserver::ServerOptions ServerOptionsIn(const TempFolder& dir);

}  // namespace testsupport
