#pragma once

#include <cstdlib>
#include <filesystem>

#include "server/core/ServerSettings.h"

namespace testsupport {

inline std::filesystem::path SourceDir() {
    const char* dir = std::getenv("SLOTS_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// The development settings the repository ships, as the server reads them.
inline slotserver::ServerSettings ShippedServerSettings() {
    return slotserver::ServerSettings::Load(SourceDir() / "config" / "server.json");
}

}  // namespace testsupport
