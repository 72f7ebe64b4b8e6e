#pragma once

#include <filesystem>

#include "server/core/ServerSettings.h"

namespace testsupport {

// The repository's root: where CTest says it is, else the current folder.
std::filesystem::path SourceDir();

// The development settings the repository ships, as the server reads them.
slotserver::ServerSettings ShippedServerSettings();

}  // namespace testsupport
