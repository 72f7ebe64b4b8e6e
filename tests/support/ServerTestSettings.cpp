#include "tests/support/ServerTestSettings.h"

namespace testsupport {

slotserver::ServerSettings ShippedServerSettings() {
    return slotserver::ServerSettings::Load(SourceDir() / "config" / "server.json");
}

}  // namespace testsupport
