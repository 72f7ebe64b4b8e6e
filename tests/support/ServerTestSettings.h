#pragma once

#include "server/core/ServerSettings.h"
#include "tests/support/TestFolders.h"

namespace testsupport {

// The development settings the repository ships, as the server reads them.
slotserver::ServerSettings ShippedServerSettings();

}  // namespace testsupport
