#include "tests/support/ServerTestSettings.h"

#include <cstdlib>

namespace testsupport {

std::filesystem::path SourceDir() {
    const char* dir = std::getenv("SLOTS_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

slotserver::ServerSettings ShippedServerSettings() {
    return slotserver::ServerSettings::Load(SourceDir() / "config" / "server.json");
}

}  // namespace testsupport
